// The settings panel of the main selection and the car scenes.
#include "core/game_play_manager.h"
#include "core/sound_manager.h"
#include "core/utils.h"
#include "services/ads_manager.h"

namespace Orlvane::Quillmote {
namespace {

/// How long the panel takes to open or close.
constexpr float kPanelSeconds = 0.9f;

/// A switch: two pictures that cross-fade, a label that pulses, and a knob that slides and changes colour.
struct SwitchRow {
  Ref<Image> onPicture, offPicture;
  Ref<Node> label, knob;
  Ref<Image> knobImage;
  Ref<Button> button;

  /// The button rests until the knob has arrived.
  void draw(bool on, Color knobColor) const {
    constexpr float kSeconds = 0.3f;
    constexpr float kKnobX = 56;
    button->setEnabled(false);
    label->scaleTo(1.05f, kSeconds / 2).loops(2, Loop::Yoyo);
    const Ref<Image> shown = on ? onPicture : offPicture;
    const Ref<Image> other = on ? offPicture : onPicture;
    shown->node().setSiblingIndex(1);
    shown->fadeTo(1, kSeconds).then(other, [other] { other->fadeTo(0, kSeconds); });
    knobImage->tintTo(knobColor, kSeconds);
    knob->slideX(on ? kKnobX : -kKnobX, kSeconds).then(button, [button = button] { button->setEnabled(true); });
  }
};

#define ROW_FIELDS(row)                                       \
  fields.add(#row "_enable", row##Row.onPicture, true);       \
  fields.add(#row "_disable", row##Row.offPicture, true);     \
  fields.add(#row "_text", row##Row.label, true);             \
  fields.add(#row "_toggle", row##Row.knob, true);            \
  fields.add(#row "_toggle_Image", row##Row.knobImage, true); \
  fields.add(#row "_btn", row##Row.button, true)

/// Three switches and a privacy link. While it is open, the tools ignore input and a medium rectangle shows.
/// The first two rows' names are crossed: the music row switches the effects, and the sound row the music.
class SettingsHandler : public Component {
 public:
  Ref<Animator> settingsPanel;
  SwitchRow musicRow, soundRow, hapticsRow;
  /// A sound of the scene that fades with the effects.
  Ref<AudioSource> musicBG;
  float musicBgVolume = 0.5f;
  Ref<AudioSource> clickSound;
  Color enableColor, disableColor;

  void settingsBtnFun() {
    if (std::exchange(open_, true)) return;
    blockTools(true);
    haptics::pop();
    playClickSound();
    isSettingsUpdated = true;
    // If it is still closing, this starts its entrance afresh.
    settingsPanel->hide();
    settingsPanel->show();
    pending_.stop();
    pending_ = ShowMrec();
  }

  void closeSettingsBtnFun() {
    if (!std::exchange(open_, false)) return;
    haptics::pop();
    playClickSound();
    settingsPanel->play("PanelAnim_Close");
    pending_.stop();
    pending_ = DisableSettings();
  }

  void musicToggleBtnFun() {
    if (isSettingsUpdated) {
      haptics::pop();
      sounds().SetSFX();
      if (musicBG) musicBG->fadeTo(Utils::SFXEnabled() ? musicBgVolume : 0, 0.5f);
      playClickSound();
    }
    draw(musicRow, Utils::SFXEnabled());
  }

  void soundToggleBtnFun() {
    if (isSettingsUpdated) {
      haptics::pop();
      sounds().SetBGM();
      playClickSound();
    }
    draw(soundRow, Utils::BGMEnabled());
  }

  void hapticsToggleBtnFun() {
    if (isSettingsUpdated) {
      store().setInt(keys::VibrationValue, !Utils::VibrationEnabled());
      playClickSound();
      haptics::pop();
    }
    draw(hapticsRow, Utils::VibrationEnabled());
  }

  void OpenPrivacyFun() { Utils::PrivacyPolicy(); }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(settingsPanel);
    ROW_FIELDS(music);
    ROW_FIELDS(sound);
    ROW_FIELDS(haptics);
    FIELDS(musicBG, musicBgVolume, clickSound, enableColor, disableColor);
    OPERATIONS(settingsBtnFun, closeSettingsBtnFun, musicToggleBtnFun, soundToggleBtnFun, hapticsToggleBtnFun,
               OpenPrivacyFun);
  }

  void start() override {
    draw(musicRow, Utils::SFXEnabled());
    draw(soundRow, Utils::BGMEnabled());
    draw(hapticsRow, Utils::VibrationEnabled());
  }

  /// The rectangle would outlive a scene that is left with the panel open.
  void onDestroy() override {
    if (open_ && AdsManager::instance) ads().HideMrecAd();
  }

 private:
  static void blockTools(bool blocked) {
    if (GamePlayManager::instance) gamePlay().isPanelEnabled = blocked;
  }

  void draw(const SwitchRow& row, bool on) const { row.draw(on, on ? enableColor : disableColor); }

  void playClickSound() const {
    if (clickSound && !clickSound->isPlaying() && store().getInt("car_wash_sound") == 0) clickSound->play();
  }

  Routine ShowMrec() {
    co_await seconds(kPanelSeconds);
    ads().ShowMrecAd();
  }

  Routine DisableSettings() {
    ads().HideMrecAd();
    co_await seconds(kPanelSeconds);
    blockTools(false);
    settingsPanel->hide();
  }

  /// Until the panel has been opened, a switch only draws its stored state.
  bool isSettingsUpdated = false;
  bool open_ = false;
  /// The end of the opening or the closing. Each cancels the other's.
  Task pending_;
};

}  // namespace

REGISTER_COMPONENT(SettingsHandler);

}  // namespace Orlvane::Quillmote
