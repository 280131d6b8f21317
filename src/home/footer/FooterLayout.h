#pragma once

namespace game {

/// Where the footer's pages and the footer itself lie on the home's canvases, in canvas units.
struct FooterLayout {
    /// The bar of tabs along the bottom.
    static constexpr float HEIGHT = 120;
    /// A page's title and close button.
    static constexpr float HEADER = 104;
    /// Pages are drawn over the home, and the footer over them.
    static constexpr int PAGE_ORDER = 10;
    static constexpr int FOOTER_ORDER = 12;
    /// How far a page slides in from, and out to, on its tab's side.
    static constexpr float SLIDE_DISTANCE = 1500;
    static constexpr float SLIDE_SECONDS = 0.18f;
    static constexpr float FADE_SECONDS = 0.3f;
};

} // namespace game
