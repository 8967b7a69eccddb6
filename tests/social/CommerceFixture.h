#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "app/Client.h"
#include "server/BackOffice.h"
#include "sim/Errands.h"
#include "sim/World.h"
#include "wire/Backend.h"

namespace vantorra {

/// One guest, `ada`, who logs in when the test has arranged the world.
class Customer : public testing::Test {
protected:
    using Fate = sim::SimHttp::Fate;

    void logIn() {
        if (!ada.isRunning()) ada.launch();
        sim::logInAsGuest(ada);
        if (id.empty()) {
            id = sim::accountId(ada);
            firstBalance_ = office.balance(id);
        }
    }

    void openShop() { ada.tap("PanelLobby/Shop"); }

    void buy(const std::string& productId) {
        openShop();
        ada.tap(productId);
        ada.tap("storeSheet/Confirm");
    }

    void setFate(std::string_view path, Fate fate) {
        ada.http.fate = [path, fate](const wire::HttpRequest& request) {
            return request.url.find(path) == std::string::npos ? Fate::Served : fate;
        };
    }

    /// On the backend, since her first login, once every retry has had its time.
    int coinsGained() {
        world.runFor(25s);
        return office.balance(id) - firstBalance_;
    }

    std::ptrdiff_t timesLogged(server::EventChannel channel, const std::string& name) const {
        return std::ranges::count(office.events(channel), name, &server::LoggedEvent::name);
    }

    sim::World world;
    server::BackOffice& office = world.backOffice();
    sim::Player& ada = world.addPlayer();
    std::string id;

private:
    int firstBalance_ = 0;
};

}  // namespace vantorra
