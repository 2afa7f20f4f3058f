/*
 * Builds scrolling lists, their rows and a notice of icon and text. AddList and AddGridList both
 * start from AddScrolling, which puts a vertical ScrollView and a ScrollMark on one node, and then
 * give the view's content a column or grid that fits its height. On late frames the mark compares
 * that height with the viewport's to show, size and place its bar.
 */
#include <algorithm>

#include "Game/Scenes/Theme/Kit.h"

namespace ui {
namespace {

constexpr float MarkWidth = 6;
constexpr Insets ListPadding{0, 4, 0, 4};

/// A thin bar beside a list that shows which part of it is in view.
class ScrollMark final : public Component {
public:
    Ref<ScrollView> view;
    Ref<Image> bar;

private:
    void OnLateFrame() override {
        const float visible = view->viewport->Size().y;
        const float whole = view->content->Size().y;
        // The content must be taller by more than one unit, so a rounding difference does not
        // bring up the bar.
        const bool scrolls = whole > visible + 1;
        bar->SetAlpha(scrolls ? 0.4f : 0);
        if (scrolls) {
            // With 400 visible of 1600 the bar is 100 long; the floor of 48 keeps it from
            // shrinking to a speck in a very long list. At position 1 it lies at the top, at 0 it
            // has moved 300 down.
            const float length = std::max(visible * visible / whole, 8 * MarkWidth);
            const float above = (1 - Clamp01(view->VerticalNormalizedPosition())) * (visible - length);
            bar->GetNode().Place(Anchor::TopRight, {2 * MarkWidth, -above}, {MarkWidth, length});
        }
    }
};

ScrollView& AddScrolling(Node& parent, std::string name, const Spot& spot) {
    Node& node = AddNode(parent, std::move(name), spot);
    ScrollView& view = ScrollView::AddTo(node, ScrollView::Axis::Vertical);
    auto& mark = node.Add<ScrollMark>();
    mark.view = view;
    // Starts transparent, as nothing is measured yet; the mark sets the alpha from then on.
    mark.bar = AddImage(node, "ScrollMark", art::Rounded(MarkWidth / 2), {}, theme::TextSoft.WithAlpha(0));
    return view;
}

} // namespace

ScrollView& AddList(Node& parent, std::string name, const Spot& spot, float gap) {
    ScrollView& view = AddScrolling(parent, std::move(name), spot);
    auto& column = view.content->Add<Column>(gap, ListPadding);
    column.stretch = true;
    column.fit = Fit::Height;
    return view;
}

ScrollView& AddGridList(Node& parent, std::string name, const Spot& spot, Vec2 cell, Vec2 gap) {
    ScrollView& view = AddScrolling(parent, std::move(name), spot);
    auto& grid = view.content->Add<Grid>(cell, gap);
    grid.padding = ListPadding;
    grid.fit = Fit::Height;
    return view;
}

Node& AddListRow(Node& content, std::string name, float height) {
    return AddPlate(content, std::move(name), theme::Tile, Band(Anchor::Top, 0, height));
}

// Returned inactive: nothing shows until the caller activates the node.
Node& AddEmptyState(Node& parent, std::string_view icon, Text text) {
    Node& node = AddNode(parent, "EmptyState");
    AddIcon(node, icon, At(Anchor::Center, {0, 56}, {104, 104}), theme::TextSoft.WithAlpha(0.45f));
    AddLabel(node, "Label", std::move(text), theme::Body.Wrapped().Top().In(theme::TextSoft),
             Band(Anchor::Center, -62, 96, 60));
    node.SetActive(false);
    return node;
}

} // namespace ui
