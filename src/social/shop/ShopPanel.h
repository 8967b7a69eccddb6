#pragma once

#include <vector>

#include "account/ChangeSignal.h"
#include "account/ui/Dialog.h"
#include "platform/device/Device.h"

namespace vantorra {

class AccountDataScript;
class AdManager;
class CoinAmount;
class InAppPurchaseManager;
class ShopTile;

/// The shop: the balance, a tile for each pack, named by its product id, and the tile "RewardedVideo".
class ShopPanel : public Dialog {
public:
    ShopPanel(NodeSetup setup, Ui& ui, AccountDataScript& account, InAppPurchaseManager& purchases, AdManager& ads,
              Platform platform, std::function<void()> openSupport);

    /// Opens it, unless the operator has closed the shop.
    void ShopBtnClick();

private:
    void buildTiles();
    void buildFooter(Platform platform);
    void SelectPackage(const char* productId);
    void SetTotalGoldText();
    void InitPrices();
    void showRewardedVideo();

    Ui& ui_;
    AccountDataScript& account_;
    InAppPurchaseManager& purchases_;
    AdManager& ads_;
    CoinAmount* totalGoldText_;
    Node* supportBtn_;
    /// In the order of `coinPackIds`.
    std::vector<ShopTile*> packTiles_;
    ShopTile* videoTile_ = nullptr;
    std::vector<Subscription> watches_;
};

}  // namespace vantorra
