#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Tasks.h"
#include "platform/services/StoreBilling.h"

namespace vantorra {

class Clock;
class Dialog;
class Preferences;
class Random;
class Text;
class Ui;

/// A store that charges nothing and otherwise behaves as a phone's does: it prices in the device's currency, asks
/// before a purchase, and remembers a paid one across runs until it is completed.
class SandboxStore final : public StoreBilling {
public:
    /// `prices` are in dollars, by product id. Without any, the store never gets ready.
    SandboxStore(Ui& ui, const std::map<std::string, double>& prices, std::string deviceLanguage,
                 Preferences& preferences, const Clock& clock, Random& random);

    void initialize(const std::vector<std::string>& productIds, StoreListener listener) override;
    const StoreProduct* findProduct(const std::string& productId) const override;
    void purchase(const std::string& productId) override;
    void complete(const std::string& transactionId) override;
    void restorePurchases() override;

private:
    void buildSheet(Ui& ui);
    void pay();
    void onSheetGone();

    const std::map<std::string, double>& prices_;
    std::string deviceLanguage_;
    Preferences& preferences_;
    const Clock& clock_;
    Random& random_;
    Dialog& sheet_;
    Text* sheetPrice_ = nullptr;
    Tasks tasks_;
    StoreListener listener_;
    std::map<std::string, StoreProduct> products_;
    /// The product on the sheet, until it is paid for.
    std::string unpaidProduct_;
};

}  // namespace vantorra
