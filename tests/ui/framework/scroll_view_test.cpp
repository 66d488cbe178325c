/*
 * Drives a ScrollView in a frame of 600 by 400 and checks where its cells land, how few objects it
 * keeps and how it answers drags, jumps, new data and pages. The tests set up the shared Numbers
 * delegate, let Show build the list and run frames, then find cells by name. Data changed after
 * Show takes effect through SetDirty and further frames. The last test deals plain objects into a
 * row grid instead.
 */
#include "ui/framework/widgets/scrolling/scroll_view.h"

#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_area.h"
#include "tests/support/expected_error.h"
#include "tests/support/finger.h"
#include "tests/support/window_test.h"
#include "ui/framework/widgets/scrolling/button_scroll_viewcell.h"
#include "ui/framework/widgets/scrolling/row_based_grid_widget_controller.h"

namespace {

using testing::ElementsAre;

/// Cells that are buttons, named and labelled after their indices.
struct Numbers : Component, IScrollViewDelegate {
    int CellCount() override { return Count; }
    // Several paths take turns, so two templates alternate between even and odd indices. Paths
    // must not be empty, or the remainder would divide by zero.
    std::string GetCellPath(int index) override { return Paths[index % Paths.Count()]; }

    void SetCell(int index, const Ref<ScrollViewCell>& cell) override
    {
        EXPECT_EQ(cell->ReuseId(), GetCellPath(index));
        // A recycled cell has to be renamed for its new index, because the tests find, tap and
        // measure cells by name.
        cell->Object()->SetName("Cell" + std::to_string(index));
        cell.As<ButtonScrollViewcell>()->Init(std::to_string(index), {this, [this, index] { Tapped.Add(index); }});
    }

    std::optional<float> CellLength(int index, Vec2 size) override
    {
        return Lengths.IsEmpty() ? std::nullopt : std::optional(Lengths[index % Lengths.Count()] * size.y);
    }

    int Count = 0;
    List<std::string> Paths;
    List<int> Tapped;
    /// In shares of the cells' usual length, by turns; empty for the usual length.
    List<float> Lengths;
};

class ScrollViews : public WindowTest {
protected:
    /// A list of 600 by 400, whose cells are twice as wide as they are high.
    void Show(std::string_view settings, int count)
    {
        _numbers->Count = count;
        _list = Place<ScrollView>(fmt::format("{{rect: {{center: [600, 400]}}, {}}}", settings));
        _list->SetDelegate(_numbers);
        RunFrames();
    }

    static std::string AddCell(std::string path)
    {
        return AddTemplate(std::move(path),
            "{use: ui/kit/button, aspect: 2, ButtonScrollViewcell: {ButtonText: Label}, onClick: OnClickCell}");
    }

    /// Left, top, width and height, from the list's top left corner.
    Vec4 BoxOf(int index) const
    {
        // Screen y grows upwards, so the top offset is the view's upper edge less the cell's. It
        // turns negative for a cell that begins above the view.
        const engine::Rect view = engine::ScreenRectOf(_list);
        const engine::Rect cell = engine::ScreenRectOf(Find("Cell" + std::to_string(index)));
        return glm::round(Vec4(cell.Min().x - view.Min().x, view.Max().y - cell.Max().y, cell.Size()));
    }

    // The finger stays down for the rest before it lifts. With 0 the list is let go in motion and
    // can glide; a longer rest takes the speed out of the drag.
    void Swipe(Vec2 step, int frames, double rest)
    {
        Finger finger;
        finger.Press(_list->Object());
        finger.Move(step, frames);
        RunFor(rest);
        finger.Lift();
    }

    Ref<engine::ScrollArea> Area() const { return _list->GetComponent<engine::ScrollArea>(); }
    int CellObjects() const { return Area()->Content->Object()->ChildCount(); }

    void SetUp() override { _numbers->Paths = {AddCell("Test/Cell")}; }

    Ref<Numbers> _numbers = Spawn<Numbers>();
    Ref<ScrollView> _list;
};

TEST_F(ScrollViews, CellsFillTheLinesAndKeepTheirShape)
{
    Show("use: ui/kit/cell_list, columns: 3, padding: 20, gap: 10", 10);
    EXPECT_EQ(BoxOf(0), Vec4(20, 20, 180, 90));
    EXPECT_EQ(BoxOf(5), Vec4(400, 120, 180, 90));
    EXPECT_EQ(BoxOf(9), Vec4(20, 320, 180, 90));
    EXPECT_THAT(Area()->Content->Size(), IsNear(Vec2(600, 430)));

    Tap("Cell4");
    EXPECT_THAT(_numbers->Tapped, ElementsAre(4));
}

TEST_F(ScrollViews, ARowThatKeepsItsLengthFillsTheLineAcrossAlone)
{
    _numbers->Paths = {AddTemplate("Test/Row",
        "{use: ui/kit/button, rect: {center: [300, 60]}, aspect: 2, ButtonScrollViewcell: {ButtonText: Label}}")};
    Show("use: ui/kit/cell_list, padding: 20, gap: 10, keepLength: true", 20);
    EXPECT_EQ(BoxOf(0), Vec4(20, 20, 560, 60)) << "not 280 high, as its shape would make it";
    // Rows lie 60 + 10 apart, so row 4 starts at 20 + 4 * 70 = 300 and row 5 at 370, still partly
    // in view.
    EXPECT_EQ(BoxOf(4), Vec4(20, 300, 560, 60));
    EXPECT_TRUE(IsVisible("Cell5"));
    EXPECT_THAT(Area()->Content->Size().y, testing::FloatNear(20 + 20 * 70 - 10 + 20, 0.5f));
}

TEST_F(ScrollViews, ACellOfItsOwnLengthTakesItsPlaceInTheList)
{
    _numbers->Lengths = {0.5f, 1, 2};
    Show("use: ui/kit/cell_list, padding: 20, gap: 10", 300);
    // Cells of 560 by 280 in the usual length.
    EXPECT_EQ(BoxOf(0), Vec4(20, 20, 560, 140));
    EXPECT_EQ(BoxOf(1), Vec4(20, 170, 560, 280));
    EXPECT_FALSE(IsVisible("Cell3")) << "which starts below the view";
    EXPECT_THAT(Area()->Content->Size().y, testing::FloatNear(20 + 100 * (140 + 280 + 560 + 30) - 10 + 20, 0.5f));

    _list->ScrollToIndex(299, true);
    RunFrames();
    // 299 % 3 is 2, so the last cell has twice the usual length. It ends at 400 - 20 = 380 and
    // starts at 380 - 560 = -180, and cell 298 ends a gap above that.
    EXPECT_EQ(BoxOf(299), Vec4(20, -180, 560, 560)) << "The last ends at the bottom, less the padding";
    EXPECT_FALSE(IsVisible("Cell298")) << "which ends above the view";
    EXPECT_LE(CellObjects(), 4);

    _numbers->Lengths = {};
    _list->SetDirty();
    RunFrames();
    EXPECT_EQ(BoxOf(1), Vec4(20, 310, 560, 280)) << "All of one length again";
}

TEST_F(ScrollViews, TenThousandRowsGlideOnAScreenfulOfCells)
{
    _numbers->Paths.Add(AddCell("Test/OtherCell"));
    Show("use: ui/kit/cell_list, padding: [200, 0], gap: 0", 10'000);
    Swipe({0, 40}, 4, 0);
    const float atRelease = Area()->Content->AnchoredPosition().y;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        // Rows are 100 high without gaps, so this is the row 10 above the view's bottom edge: a
        // position of 250 gives 640 / 100, row 6.
        const int bottomRow = static_cast<int>(Area()->Content->AnchoredPosition().y + 390) / 100;
        EXPECT_TRUE(IsVisible("Cell" + std::to_string(bottomRow))) << frame;
    }
    EXPECT_GT(Area()->Content->AnchoredPosition().y, atRelease + 200);
    EXPECT_THAT(_numbers->Tapped, testing::IsEmpty());

    _list->ScrollToIndex(9'999, true);
    RunFrames();
    EXPECT_EQ(BoxOf(9'999), Vec4(200, 300, 200, 100));
    EXPECT_LE(CellObjects(), 6);
    Tap("Cell9998");
    EXPECT_THAT(_numbers->Tapped, ElementsAre(9'998));
}

TEST_F(ScrollViews, AViewThatGrowsWithTheWindowIsFilledWithoutBeingScrolled)
{
    Show("use: ui/kit/cell_list, padding: [200, 0], gap: 0", 100);
    // Four rows of 100 fill the view, so index 6 has no cell yet. Its row starts at 600, which a
    // height of 680 brings into view.
    EXPECT_FALSE(_list->CellAt(6));
    RectTransform::Of(_list->Object())->SetSize({600, 680});
    RunFrames(2);
    EXPECT_TRUE(IsVisible("Cell6"));
}

TEST_F(ScrollViews, DirtGoesBackToTheStartUnlessAScrollFollows)
{
    Show("use: ui/kit/cell_list, columns: 2", 60);
    _list->ScrollToIndex(59, true);
    RunFrames();
    _list->SetDirty();
    // Index 60 is one past the last of 60 cells, so this request has no target and the return to
    // the start stands.
    _list->ScrollToIndex(60, true);
    RunFrames(2);
    EXPECT_TRUE(IsVisible("Cell0"));

    _numbers->Count = 80;
    _list->SetDirty();
    // A valid target does override the return to the start. This scroll takes time, and the area
    // stays disabled until it arrives.
    _list->ScrollToIndex(79, false);
    RunFrames(3);
    EXPECT_FALSE(IsVisible("Cell79") || Area()->IsEnabled());
    RunFor(1);
    EXPECT_TRUE(IsVisible("Cell79") && Area()->IsEnabled());

    _numbers->Count = 0;
    _list->SetDirty();
    RunFrames();
    EXPECT_THAT(Tree(), testing::IsEmpty());
}

TEST_F(ScrollViews, AFewCellsStandInTheMiddleUntilThereAreMore)
{
    Show("use: ui/kit/cell_shelf, padding: [0, 150], gap: 20", 2);
    // Cells are 400 - 2 * 150 = 100 high and 200 wide. Two and a gap take 420 of 600, leaving 90
    // on either side; three take 640 and start at 0.
    EXPECT_EQ(BoxOf(0), Vec4(90, 150, 200, 100));
    EXPECT_EQ(_list->PageCount(), 1);

    _numbers->Count = 3;
    _list->SetDirty();
    RunFrames();
    EXPECT_FALSE(_list->PagedScrollView);
    EXPECT_EQ(BoxOf(0), Vec4(0, 150, 200, 100));
}

TEST_F(ScrollViews, PagesSnapBackAfterASlowDragAndTurnAtAFlick)
{
    const std::pair<std::string_view, Vec2> directions[] = {
        {"use: ui/kit/cell_pages, perPage: 2, gap: 0, padding: 0", {-1, 0}},
        {"use: ui/kit/cell_list, padding: [100, 0], gap: 0, ScrollView: {PagedScrollView: true, GroupsPerPage: 2}",
            {0, 1}},
    };
    for (const auto& [settings, forward] : directions) {
        Show(settings, 8);
        List<bool> dragging;
        _list->IsDragging.Add([&](bool now) { dragging.Add(now); });
        const Vec4 firstBox = BoxOf(0);
        EXPECT_EQ(_list->PageCount(), 4);

        Swipe(forward * 20.0f, 4, 0.5);
        RunFor(1);
        EXPECT_EQ(BoxOf(0), firstBox);
        EXPECT_THAT(dragging, ElementsAre(true, false));

        Swipe(forward * 45.0f, 4, 0);
        RunFor(1);
        EXPECT_EQ(BoxOf(2), firstBox);

        _list->ScrollToPage(3);
        _list->ScrollToPage(4);
        RunFor(1);
        EXPECT_EQ(_list->CurrentPage(), 3);
        EXPECT_EQ(BoxOf(6), firstBox);
        // The next pass gives its cells the same names, and the drag listener refers to a local of
        // this pass, so the list must go now.
        DestroyImmediate(_list->Object());
    }
}

TEST_F(ScrollViews, ADragThatStopsASmoothScrollGivesTheListBack)
{
    Show("use: ui/kit/cell_pages, perPage: 2", 40);
    _list->ScrollToIndex(39, false);
    Swipe({30, 0}, 3, 0);
    EXPECT_TRUE(Area()->IsEnabled());
}

TEST_F(ScrollViews, AMissingCellTemplateLeavesAGap)
{
    _numbers->Paths.Add("Test/Missing");
    // Index 1 gets the missing path and index 2 the good one again. The expectation must stand
    // before Show builds the cells.
    const ExpectedError error("has no cell template Test/Missing");
    Show("use: ui/kit/cell_list, columns: 3", 3);
    EXPECT_TRUE(IsVisible("Cell2"));
}

TEST_F(ScrollViews, ARowGridDealsItsCellsOutEvenly)
{
    const auto grid = Place<RowBasedGridWidgetController>(R"(
        RowBasedGridWidgetController: {Rows: Row*, ColumnCount: 3, MinColumnCount: 1}
        children: {Row: {repeat: 2}})");
    // Count, then the cells in the upper and lower row. Seven exceed the 2 * 3 places, so one is
    // left out. The grid is reused, so exact counts also show that the former cells have gone.
    const std::tuple<int, int, int> cases[] = {{4, 2, 2}, {5, 3, 2}, {7, 3, 3}, {1, 1, 0}, {0, 0, 0}};
    for (const auto& [count, top, bottom] : cases) {
        List<Ref<SceneObject>> cells;
        while (cells.Count() < count)
            cells.Add(SceneObject::Create());
        grid->Init(cells);
        RunFrames();
        EXPECT_EQ(grid->Object()->Child(0)->ChildCount(), top) << count;
        EXPECT_EQ(grid->Object()->Child(1)->ChildCount(), bottom) << count;
    }
}

}  // namespace
