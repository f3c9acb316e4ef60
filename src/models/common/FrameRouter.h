#pragma once

#include "DeviceType1.h"
#include "Page.h"

#include <functional>
#include <unordered_map>
#include <vector>

/// Takes a frame to the widgets that show it. The table is filled once, so a frame costs one look-up and its setters.
class FrameRouter {
public:
    /// A handler that takes a bool gets the value as a flag, and one that takes a float as a number.
    using Handler = std::function<void(int value)>;

    /// Whatever the page. The handlers of one id run in the order in which they were added.
    void on(int id, Handler handler) { mRoutes[id].push_back({nullptr, std::move(handler)}); }

    /// Only while that page is the active one.
    void on(const Page& page, int id, Handler handler) { mRoutes[id].push_back({&page, std::move(handler)}); }

    /// The two level frames of a stereo channel, to the meters of a strip on that page.
    template <typename Strip>
    void onLevels(const Page& page, int leftId, int rightId, Strip& strip) {
        on(page, leftId, [&strip](int level) { strip.setVolumeMeterLeft(level); });
        on(page, rightId, [&strip](int level) { strip.setVolumeMeterRight(level); });
    }

    /// Covers the strips, whatever the page, while the device reports their channel as unavailable. Until it has
    /// reported anything they are covered too.
    template <typename... Strips>
    void onAvailability(int id, Strips&... strips) {
        const auto cover = [&strips...](bool available) { (strips.setOverlay(!available), ...); };
        cover(false);
        on(id, cover);
    }

    void dispatch(DeviceType1::FrameInfo frame) const {
        const auto routes = mRoutes.find(frame.id);
        if (routes == mRoutes.end())
            return;
        for (const Route& route : routes->second) {
            if (!route.page || route.page->isActive())
                route.handler(frame.value);
        }
    }

private:
    struct Route {
        const Page* page;
        Handler handler;
    };

    std::unordered_map<int, std::vector<Route>> mRoutes;
};
