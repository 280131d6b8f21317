#pragma once

/// All that a screen is built from. Units are those of a 540 x 960 canvas, which grows to 720 wide on a
/// tablet and to 1260 tall on a long phone: tie things to the edge or the centre that they belong to.
///
///     auto& popup = theme::AddPopup(Object(), "popup", "Daily gift", theme::GOLD);
///     popup.AddClose().OnTap(this, &GiftScreen::Close);
///     theme::AddReward(popup.Card(), "gift", theme::Emoji("🎁"));
///     _amount = theme::AddHeading(popup.Card(), "amount", "250<sprite=0>");
///     theme::AddButton(popup.Card(), "claim", "Claim").WithVideo().OnTap(this, &GiftScreen::Claim);
///
/// Every Add takes the parent, then the new object's name, and returns a widget that chains the placement
/// calls of engine/ui/Widget.h. tools/gallery shows them all in use.

#include "engine/ui/WidgetTweens.h"
#include "ui_toolkit/theme/Buttons.h"
#include "ui_toolkit/theme/Containers.h"
#include "ui_toolkit/theme/Inputs.h"
#include "ui_toolkit/theme/Meters.h"
#include "ui_toolkit/theme/Pictures.h"
#include "ui_toolkit/theme/Popup.h"
#include "ui_toolkit/theme/Texts.h"
