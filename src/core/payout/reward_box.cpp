// The box that follows a sale: it fills from level to level, and when it is full it holds a new tool.
#include <algorithm>

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/payout/payout.h"
#include "core/progress.h"
#include "core/scene_duties.h"
#include "core/screen_class.h"
#include "services/ads_manager.h"
#include "services/analytics.h"

namespace Orlvane::Quillmote {
namespace {

constexpr int kFull = 100;

/// The entry for the tool on offer. After the last tool comes the first again.
template <class T>
const T& offered(const List<T>& tools) {
  return tools[std::max(0, store().getInt(keys::OpenedItem)) % std::max(1, tools.count())];
}

/// Shows how full the box is. A full one is claimed, free or for a rewarded ad, or declined.
class RewardedPanelHelper : public Component {
 public:
  Ref<Text> levelText, percentageText;
  Ref<Node> percentageTextParent;
  /// Covers the part of the box that is still empty.
  Ref<Image> filledImage;
  Ref<Node> rewardFillPanel, rewardPanel;
  /// The tool on offer.
  Ref<Image> refImage, animRefImage;
  Ref<Text> refText;
  /// For each tool: its name, its picture, and its name in the unlock event.
  List<std::string> refTexts;
  List<Sprite> refSprites;
  List<std::string> firebaseEvents;
  /// The closed box, its shaking, and the box that opens.
  Ref<Image> boxImage;
  Ref<Animator> anim;
  Ref<Node> boxChild;
  Ref<Node> claimBtn, continueBtn, claimWithoutAd;
  Ref<Node> rateUsPanel;

  void TapToContinue() {
    if (settled_) return;
    if (!std::exchange(isClicked, true)) logComplete(completeEvent());
    if (!full_) {
      settled_ = true;
      MainSelection();
    } else if (level().SetToolFree) {
      openBox();
    } else {
      ads().ShowRewardedAd(this, [this] { openBox(); });
    }
  }

  void NoThanksReward() {
    if (std::exchange(isRVClicked, true)) return;
    analytics::completed(completeEvent());
    if (!std::exchange(settled_, true)) raiseStored(keys::OpenedItem);
    MainSelection();
  }

  void MainSelection() { gamePlay().MainSeletion(); }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(levelText, percentageText, percentageTextParent, filledImage, rewardFillPanel, rewardPanel,
                    refImage, animRefImage, refText, refTexts, refSprites, firebaseEvents, boxImage, boxChild, claimBtn,
                    continueBtn, claimWithoutAd);
    FIELDS(anim, rateUsPanel);
    OPERATIONS(TapToContinue, NoThanksReward, MainSelection);
  }

  void onEnable() override {
    if (screenClass() == ResType::iphonex) return;
    for (const Ref<Node>& panel : {rewardFillPanel, rewardPanel}) {
      panel->setScale(screenClass() == ResType::tab ? 0.8f : 0.9f);
      panel->setAnchoredY(60);
    }
  }

  void start() override {
    const int number = level().currentLevel;
    if (store().getInt(keys::Rated) == 0 && (number == 1 || number == 3 || number == 5)) showAny(rateUsPanel);
    const float selectedValue = gamePlay().fillValue.atOrFirst(number - 1);
    full_ = selectedValue >= kFull;
    levelText->text = fmt::format("Level {}", number);
    fill(selectedValue);

    refText->text = offered(refTexts);
    for (const Ref<Image>& preview : {refImage, animRefImage}) {
      preview->sprite = offered(refSprites);
      preview->setNativeSize();
    }
    if (!full_) return;
    if (level().SetToolFree) claimWithoutAd->show();
    claimBtn->setActive(!level().SetToolFree);
    continueBtn->hide();
  }

 private:
  static std::string completeEvent() { return fmt::format("Lvl{}_BoxPanel_Complete", level().currentLevel); }

  Chain fill(float percent) {
    countLabel(*percentageText, 0, wholeAmount(percent), 1, "%");
    co_await filledImage->fillTo((kFull - percent) / kFull, 1);
    if (!full_ || settled_) co_return;
    percentageTextParent->hide();
    enableAny(anim);
  }

  void openBox() {
    if (std::exchange(settled_, true)) return;
    analytics::event("Unlock_Tool_" + offered(firebaseEvents));
    raiseStored(keys::OpenedItem);
    boxImage->setEnabled(false);
    disableAny(anim);
    boxChild->show();
    hideAny(Refs<Node>{percentageTextParent, claimBtn, continueBtn, claimWithoutAd});
  }

  bool full_ = false;
  /// Whether the claim's events, and the decline's, have been sent.
  bool isClicked = false;
  bool isRVClicked = false;
  /// The tool has been claimed or declined, or the player has gone on.
  bool settled_ = false;
};

/// Takes the events of the opening box's animation.
class ChestOpenHelper : public Component {
 public:
  Ref<Node> rewardFillPanel, rewardPanel;
  /// With an audio source on its node.
  Ref<ParticleSystem> particles;

  void PlayAudio(const Clip& clip) {
    AudioSource& source = *get<AudioSource>();
    source.clip = clip;
    source.play();
  }

  Chain OnAnimComplete() {
    co_await realSeconds(0.25f);
    if (particles) {
      particles->play();
      playAny(particles->get<AudioSource>());
    }
    rewardFillPanel->hide();
    rewardPanel->show();
  }

  void describe(Fields& fields) override {
    REQUIRED_FIELDS(rewardFillPanel, rewardPanel);
    FIELDS(particles);
    OPERATIONS(PlayAudio, OnAnimComplete);
  }
};

}  // namespace

REGISTER_COMPONENT(RewardedPanelHelper);
REGISTER_COMPONENT(ChestOpenHelper);

}  // namespace Orlvane::Quillmote
