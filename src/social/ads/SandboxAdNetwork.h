#pragma once

#include <chrono>
#include <set>
#include <string>

#include "platform/engine/Tasks.h"
#include "platform/services/AdNetwork.h"

namespace vantorra {

class Box;
class Dialog;
class Label;
class Log;
class Text;
class Ui;

/// An ad network whose every ad is a labelled placeholder that counts down a few seconds and closes. An ad whose unit
/// id is empty never loads.
class SandboxAdNetwork final : public AdNetwork {
public:
    SandboxAdNetwork(Ui& ui, const Log& log);

    void start(const AdNetworkConfig& config, AdListener listener) override;
    void load(AdKind kind) override;
    bool isLoaded(AdKind kind) const override { return loaded_.contains(kind); }
    void show(AdKind kind) override;
    void setAttributionId(const std::string& id) override;
    void trackPurchase(const std::string& receipt, double price, const std::string& currencyCode) override;

private:
    void countDown(AdKind kind, std::chrono::seconds left);

    const Log& log_;
    Dialog& ad_;
    Text* seconds_;
    Box* ring_;
    Label* hint_;
    Tasks tasks_;
    AdNetworkConfig config_;
    AdListener listener_;
    std::set<AdKind> loaded_;
};

}  // namespace vantorra
