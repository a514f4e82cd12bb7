// The main selection's Play button, and the way out of every panel that only gets in the way of playing.
#include "playtest/buttons.h"

namespace playtest {
namespace {

REGISTER_BUTTONS({"SelectionManager.LoadSceneMode", Priority::Work},
                 {"SelectionManager.CloseInAppPanel", Priority::Panel},
                 {"SettingsHandler.closeSettingsBtnFun", Priority::Panel}, {"CloseLevels", Priority::Panel});

}  // namespace
}  // namespace playtest
