// The panels that pay. A rewarded button is tried once, ahead of the free one, which is left if no ad was to be had.
#include "playtest/buttons.h"

namespace playtest {
namespace {

using engine::Button;

bool oneTryAtAd(Player& player, Button& button) { return player.rewarded() && onlyOnce(player, button); }
/// The reward box binds its free and its rewarded claim to one operation.
bool needsNoAd(Player&, Button& button) { return button.node().name != "claimWithAd"; }

}  // namespace

REGISTER_BUTTONS({"CompletionHandler.GetRewardedAndLoadScene", Priority::Panel, oneTryAtAd},
                 {"CompletionHandler.GetCoins", Priority::Finish},
                 {"CompletionHandler.SellCar", Priority::Panel, oneTryAtAd},
                 {"CompletionHandler.BuyCar", Priority::Finish},
                 {"CarSellHandler.SellCar", Priority::Panel, oneTryAtAd}, {"CarSellHandler.BuyCar", Priority::Finish},
                 {"CoinsHandler.ShowRewardedVideo", Priority::Panel, oneTryAtAd},
                 {"CoinsHandler.OpenNextCard", Priority::Finish},
                 {"CoinsHandler.ShowRewardedForPrice", Priority::Panel, oneTryAtAd},
                 {"CoinsHandler.NoThanksLoadScene", Priority::Finish}, {"claimWithAd", Priority::Panel, oneTryAtAd},
                 {"RewardedPanelHelper.TapToContinue", Priority::Finish, needsNoAd},
                 {"RewardedPanelHelper.NoThanksReward", Priority::Finish},
                 {"RewardedPanelHelper.MainSelection", Priority::Finish}, {"Star5", Priority::Panel, oneTryAtAd},
                 {"RateUs_Handler.Cross", Priority::Finish}, {"ReviewPrompt.Close", Priority::System});

}  // namespace playtest
