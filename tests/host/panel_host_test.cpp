// The panel host driving a small module of our own that holds every element
// kind and every mouse-list shape: update order, values, hiding, texts,
// named variables, the module clock and click dispatch.
#include "panel_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "gauge_kit.h"
#include "mouse_dispatch.h"

namespace orrin::host {
namespace {

// A gauge of our own with one element of every kind that reads tokens, each
// source on a token of its own (the moving image's y source too, which the
// module's images leave at 0).
namespace every_source {
// The tokens run from 101 to 112 without a repeat, so a source that is skipped or mixed up with
// another shows as a wrong number under its own name.
NeedleElement needle = needle_element(nullptr, {}, {.source = 101});
StringElement text = string_element(nullptr, {}, {.sources = {102, 103, 104}, .max_chars = 4});
SliderElement slider = slider_element(nullptr, {}, {.x = {105, 1.0}, .y = {106, 1.0}});
IconElement icon = icon_element(nullptr, {}, {.source = 107, .icon_count = 2});
MovingImageElement strip = [] {
    MovingImageElement m = moving_image_element(nullptr, {}, {.source = 108});
    m.y_source.id = 109;
    return m;
}();
SpriteElement sprite =
    sprite_element(nullptr, {}, {.x = {110, 1.0}, .y = {111, 1.0}, .rotation = {112, 1.0}});
// The list ends at the null pointer; an element added after it would not be seen.
ElementHeader* elements[] = {&needle.header, &text.header,   &slider.header, &icon.header,
                             &strip.header,  &sprite.header, nullptr};
// Built here and not exported by the fixture module, yet the host updates it through the same
// call. The braces set every other field to zero, so only the name and the element list are filled
// in.
GAUGEHDR gauge = [] {
    GAUGEHDR h{};
    h.name = "Every Source";
    h.element_list = elements;
    return h;
}();
}  // namespace every_source

// Each test gets a new host, and the old one is destroyed with its fixture object before the next
// is made. That order is needed: a second host on the same module is refused while the first is
// alive, as the last test shows.
class FixtureHost : public ::testing::Test {
   protected:
    void SetUp() override { host_ = std::make_unique<PanelHost>(ORRIN_FIXTURE_MODULE_PATH); }

    PanelHost& host() { return *host_; }
    GAUGEHDR* gauge(const char* name) { return host_->find_gauge(name); }

    // Each call is one full update, not just a look at the elements. This matters for anything
    // that moves by a limited step per update: calling it twice moves a needle twice.
    std::vector<ElementView> update(const char* name) {
        host_->update(gauge(name));
        return host_->elements(gauge(name));
    }

    std::unique_ptr<PanelHost> host_;
};

TEST_F(FixtureHost, ElementsComeInDrawingOrderFromOne) {
    const auto views = update("Kinds");
    ASSERT_EQ(views.size(), 6u);
    const uint32_t kinds[] = {ORRIN_ELEMENT_STATIC, ORRIN_ELEMENT_ICON,   ORRIN_ELEMENT_STRING,
                              ORRIN_ELEMENT_STRING, ORRIN_ELEMENT_STRING, ORRIN_ELEMENT_SLIDER};
    for (std::size_t i = 0; i < views.size(); ++i) {
        // Two ways of counting: the index starts at 1, as it appears in messages, while the depth
        // starts at 0 and grows by one with each element here.
        EXPECT_EQ(views[i].index, static_cast<int>(i) + 1);
        EXPECT_EQ(views[i].element->kind, kinds[i]) << "element " << i + 1;
        EXPECT_EQ(views[i].depth, static_cast<int>(i));
    }
    EXPECT_EQ(host().find_gauge("kinds"), gauge("Kinds")) << "names match in any letter case";
}

TEST_F(FixtureHost, NeedleJumpsToItsFirstValueThenTurnsAtMostItsLimit) {
    host().tokens().set_float64(1, 0.0);
    // The first update goes straight to the target, whatever the limit, because there is no
    // earlier angle to turn from.
    EXPECT_NEAR(*update("Needles")[1].angle_deg, 180.0, 1e-9);
    host().tokens().set_float64(1, 100.0);  // 180 degrees away, the short way is ambiguous
    auto views = update("Needles");
    EXPECT_EQ(*views[1].value, 100.0) << "the value is the callback's result";
    // The target is exactly half a turn away, so 170 and 190 are both right after one step; only
    // the distance from the start is checked.
    EXPECT_NEAR(std::fabs(*views[1].angle_deg - 180.0), 10.0, 1e-9) << "10 degrees a turn";
    // Half a turn at 10 degrees per update takes 18 updates, of which one is done. The 30 here are
    // 13 more than needed, so the needle would be seen to overshoot or swing if it did not stop.
    for (int i = 0; i < 30; ++i) views = update("Needles");
    EXPECT_NEAR(*views[1].angle_deg, 0.0, 1e-9) << "it arrives and stays";

    host().tokens().set_float64(2, 450.0);  // a knob: no table, the value is the angle
    EXPECT_NEAR(*update("Needles")[2].angle_deg, 90.0, 1e-9);
    // The 90 degrees expected next are those left from the update before, since NaN gives no angle
    // to turn to.
    host().tokens().set_float64(2, std::nan(""));
    EXPECT_NEAR(*update("Needles")[2].angle_deg, 90.0, 1e-9) << "NaN leaves the needle be";
}

TEST_F(FixtureHost, CallbackHidesAndShowsItsOwnElement) {
    host().tokens().set_float64(10, 1.0);
    EXPECT_TRUE(update("Kinds")[1].hidden);
    host().tokens().set_float64(10, 0.0);
    // The callback has to be called for a hidden element too; if the host passed it over, nothing
    // could clear the bit and the icon would stay hidden.
    EXPECT_FALSE(update("Kinds")[1].hidden) << "clearing the bit draws it again";
}

TEST_F(FixtureHost, IconIndexIsHeldToTheIconsThereAre) {
    // The highest index is 2. Fractions are cut off, not rounded (1.9 gives 1), and values outside
    // are held at the nearer end, with NaN giving 0. For 1e300 the limit must be applied while the
    // value is still a double, because converting it to an integer first is undefined in C++.
    const struct {
        double value;
        int32_t icon;
    } cases[] = {{0.0, 0}, {1.9, 1}, {2.0, 2}, {5.0, 2}, {-3.0, 0}, {std::nan(""), 0}, {1e300, 2}};
    for (const auto& c : cases) {
        host().tokens().set_float64(11, c.value);
        EXPECT_EQ(*update("Kinds")[1].icon, c.icon) << "value " << c.value;
    }
}

TEST_F(FixtureHost, TextOfExactlyTheMaximumIsTerminatedByTheHost) {
    const auto views = update("Kinds");
    EXPECT_EQ(*views[2].text, "ABCDE");
    EXPECT_EQ(*views[2].value, 7.0);
}

TEST_F(FixtureHost, ModuleSeesTheClockTheHostSets) {
    // The number is 2^31 + 5; kept in a signed 32-bit integer anywhere on the way, it would come
    // out as -2147483643.
    host().set_clock(2147483653LL);  // past 2038
    EXPECT_EQ(*update("Kinds")[3].text, "2147483653");
    // Zero is a time like any other and must reach the module as it is, not be taken for "no clock
    // set".
    host().set_clock(0);
    EXPECT_EQ(*update("Kinds")[3].text, "0");
}

TEST_F(FixtureHost, NamedVariablesMatchWithoutRegardToCase) {
    // Nobody has registered the other flag yet, so the module's lookup fails. It must look again
    // on a later update, since the host creates the variable only after this.
    EXPECT_EQ(*update("Kinds")[4].text, "none");
    EXPECT_EQ(host().named().value("FIXTURE_FLAG"), 1) << "the module's own registration";
    host().named().set("other_flag", 42);
    EXPECT_EQ(*update("Kinds")[4].text, "42");
    host().named().set("fixture_flag", 0);  // written into the module's variable
    EXPECT_EQ(host().named().value("Fixture_Flag"), 0);
}

TEST_F(FixtureHost, SliderShowsBothAxes) {
    host().tokens().set_float64(12, 3.5);
    host().tokens().set_int32(13, -4);
    const auto views = update("Kinds");
    EXPECT_EQ(*views[5].value, 3.5);
    EXPECT_EQ(*views[5].y, -4.0) << "an integer token reads as its integer";
}

TEST_F(FixtureHost, UpdateRefreshesEverySourceOfEveryElementKind) {
    using namespace every_source;
    // The sources are held by reference, so the loops below read what the updates wrote into the
    // elements themselves and not copies made beforehand.
    const struct {
        const MODULE_VAR& source;
        const char* what;
    } sources[] = {
        {needle.source, "needle"},
        {text.sources[0], "string, first"},
        {text.sources[1], "string, second"},
        {text.sources[2], "string, third"},
        {slider.x.axis.source, "slider x"},
        {slider.y.axis.source, "slider y"},
        {icon.source, "icon"},
        {strip.x_source, "moving image x"},
        {strip.y_source, "moving image y"},
        {sprite.x.source, "sprite x"},
        {sprite.y.source, "sprite y"},
        {sprite.rotation.source, "sprite rotation"},
    };
    for (const auto& s : sources) host().tokens().set_float64(s.source.id, s.source.id + 0.5);
    host().update(&every_source::gauge);
    // Two updates with different values are needed to see the old one move along. Token 101 is
    // 101.5 and then 101.25, so after the second update the value is 101.25 and the old value
    // 101.5. Both fractions are exact in binary, which allows an exact comparison.
    for (const auto& s : sources) host().tokens().set_float64(s.source.id, s.source.id + 0.25);
    host().update(&every_source::gauge);
    for (const auto& s : sources) {
        EXPECT_EQ(s.source.var_value.as_float64, s.source.id + 0.25) << s.what;
        EXPECT_EQ(s.source.var_old.as_float64, s.source.id + 0.5) << s.what << ", the value before";
    }
}

TEST_F(FixtureHost, ClicksFindTheirAreaWhateverTheListsShape) {
    // The event id is 0 unless the area sends an event, and the handler's result is 0 unless a
    // handler ran, so each row also checks that the other path was not taken.
    const struct {
        int32_t x, y;
        MouseButton button;
        ClickResult::Kind kind;
        uint32_t event_id;
        int32_t handler_result;
        const char* why;
    } cases[] = {
        {10, 10, MouseButton::left, ClickResult::Kind::event, 0x10100, 0, "child of a parent"},
        {10, 10, MouseButton::right, ClickResult::Kind::no_area, 0, 0, "left-only area"},
        {10, 60, MouseButton::left, ClickResult::Kind::handler, 0, 2, "handler gets left flags"},
        {10, 60, MouseButton::right, ClickResult::Kind::handler, 0, 8, "handler gets right flags"},
        {60, 60, MouseButton::right, ClickResult::Kind::handler, 0, 1, "after the outermost parent"},
        {10, 120, MouseButton::left, ClickResult::Kind::event, 0x10101, 0, "after an unmatched end"},
        {120, 10, MouseButton::left, ClickResult::Kind::no_area, 0, 0, "a parent closed at once"},
        {300, 300, MouseButton::left, ClickResult::Kind::no_area, 0, 0, "nothing there"},
    };
    for (const auto& c : cases) {
        const ClickResult r = host().click(gauge("Mouse"), c.x, c.y, c.button);
        EXPECT_EQ(r.kind, c.kind) << c.why;
        EXPECT_EQ(r.event_id, c.event_id) << c.why;
        EXPECT_EQ(r.handler_result, c.handler_result) << c.why;
    }
    // The events have piled up over the whole loop, in the order of the cases: one from the click
    // at (10, 10), one from (10, 120). Reordering or adding cases changes what is expected here.
    const auto events = host().take_events();
    ASSERT_EQ(events.size(), 2u) << "the host sends an area's key event itself";
    EXPECT_EQ(events[0].id, 0x10100u);
    EXPECT_EQ(events[1].id, 0x10101u);
    const auto windows = host().take_window_changes();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].ident, 40u);
    EXPECT_EQ(windows[0].op, WindowOp::toggle);
    EXPECT_EQ(windows[1].ident, 50u);
    EXPECT_EQ(windows[1].op, WindowOp::close);
    // One toggle has left window 40 visible, so it counted as hidden before the clicks.
    EXPECT_TRUE(host().window_visible(40));
}

TEST_F(FixtureHost, ClickNamesTheAreaItReachedAndARepeatGoesThere) {
    const ClickResult first = host().click(gauge("Mouse"), 10, 60, MouseButton::right);
    ASSERT_NE(first.area, nullptr);
    EXPECT_EQ(first.area->number, 2) << "the second area of the list";
    // This overload is given the area from the first click instead of searching for one by
    // position and button.
    const ClickResult again = host().click(gauge("Mouse"), *first.area, 10, 60, MouseButton::right);
    // The pointers are compared, not the contents: the result must refer to the very area that was
    // passed in.
    EXPECT_EQ(again.area, first.area);
    EXPECT_EQ(again.kind, ClickResult::Kind::handler);
    EXPECT_EQ(again.handler_result, 8) << "the handler gets the button's flags again";
    EXPECT_EQ(host().click(gauge("Mouse"), 300, 300, MouseButton::left).area, nullptr);
}

TEST_F(FixtureHost, ToolTipsAndHelpBelongToTheInnermostParent) {
    const MouseLayout& layout = host().mouse_layout(gauge("Mouse"));
    // The four areas are the four spots that answered in the click test. The parent that is closed
    // at once has no clickable area, but still counts for help, as (120, 10) shows below.
    EXPECT_EQ(layout.areas.size(), 4u);
    const HelpGroup* upper_left = help_at(layout, 10, 10);
    ASSERT_NE(upper_left, nullptr);
    EXPECT_STREQ(upper_left->tooltip, "Upper left");
    const HelpGroup* closed_at_once = help_at(layout, 120, 10);
    ASSERT_NE(closed_at_once, nullptr);
    EXPECT_EQ(closed_at_once->help_id, 0xab02u);
    // No area answers a click here, yet help is found: the outermost parent covers the point and
    // no inner one does.
    const HelpGroup* whole = help_at(layout, 300, 300);
    ASSERT_NE(whole, nullptr);
    EXPECT_STREQ(whole->tooltip, "Whole gauge");
    EXPECT_EQ(whole->help_id, 0xab01u);
    const ClickArea* repeat = area_at(layout, 10, 120, ORRIN_MOUSE_LEFT);
    ASSERT_NE(repeat, nullptr);
    // Masked before comparing, because the area carries its button flags in the same field.
    EXPECT_EQ(repeat->mouse_flags & ORRIN_MOUSE_REPEAT, ORRIN_MOUSE_REPEAT);
    EXPECT_EQ(repeat->cursor, ORRIN_CURSOR_DOWN);
}

TEST(PanelHostLoading, MissingOrForeignModulesAreRefusedClearly) {
    EXPECT_THROW(PanelHost("/nonexistent/Orrin.gau"), HostError);
    try {
        PanelHost host(ORRIN_NO_EXPORTS_MODULE_PATH);
        // Reached only if the constructor returned; without it, a module that loads by mistake
        // would let the test pass.
        FAIL() << "a module without the two exports loaded";
    } catch (const HostError& e) {
        EXPECT_NE(std::string(e.what()).find("does not export ImportTable and Linkage"),
                  std::string::npos);
    }
    // The first host must still be alive when the second is tried, so it is a named object that
    // lasts to the end of the test.
    PanelHost first(ORRIN_FIXTURE_MODULE_PATH);
    EXPECT_THROW(PanelHost second(ORRIN_FIXTURE_MODULE_PATH), HostError)
        << "the module's calls carry no context: one host at a time";
}

}  // namespace
}  // namespace orrin::host
