/*
 * Checks which named region of a picture a point falls in, first on the plain region list and then
 * through mouse events on the widget. Regions are polygons with a bounding box, searched in list
 * order. In the widget a press remembers its region, and the release decides between a click and a
 * leave signal, so the tests send the two separately and count the signals with spies.
 */
#include "windows/HotSpotPicture.h"
#include "windows/ListViewTabs.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace th;

namespace {

// A negative index means that no region holds the point.
QString regionAt(QPointF point) {
    const QList<HotSpot> spots = listViewHotSpots();
    const int at = hotSpotAt(spots, point);
    return at < 0 ? QStringLiteral("none") : spots[at].name;
}

TEST(ListViewTabRegions, PointsSelectTheRegionAroundThem) {
    const struct {
        QPointF point;
        const char* region;
    } cases[] = {
        {{20, 28}, "Paycut"},
        {{20, 8}, "Blacklist"},
        {{66, 10}, "Vessel"},
        {{90, 5}, "Vessel"},
        {{100, 20}, "Goldlist"},
        {{110, 30}, "Crews"},
        // On the edge of the Paycut and Vessel bounding boxes, outside both polygons.
        {{50, 15}, "none"},
        {{51, 16}, "none"},
        // Below every region and right of the picture.
        {{66, 35}, "none"},
        {{131, 2}, "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(regionAt(c.point), QLatin1String(c.region)) << c.point.x() << "," << c.point.y();
    }
}

TEST(ListViewTabRegions, BoundingBoxesEncloseThePolygons) {
    const QList<HotSpot> spots = listViewHotSpots();
    // The box covers x 0 to 50 and y 15 to 32, and the one below x 35 to 94 and y 1 to 21. The
    // point (50, 15) lies in both and still belongs to neither region, so the box alone does not
    // decide.
    EXPECT_EQ(spots[0].box, QRect(0, 15, 51, 18));
    EXPECT_EQ(spots[2].box, QRect(35, 1, 60, 21));
}

TEST(HotSpotOverlap, TheEarlierRegionWins) {
    const QList<HotSpot> spots{
        HotSpot::polygon("Back", "", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}),
        HotSpot::polygon("Front", "", {{20, 20}, {60, 20}, {60, 60}, {20, 60}}),
    };
    EXPECT_EQ(hotSpotAt(spots, {30, 30}), 0);
    // The squares share the area from 20 to 40; this point lies in the second square alone.
    EXPECT_EQ(hotSpotAt(spots, {50, 50}), 1);
    EXPECT_EQ(hotSpotAt({spots[1], spots[0]}, {30, 30}), 0); // order decides, not shape
}

TEST(HotSpotShapes, TooFewCornersHoldNothing) {
    const HotSpot line = HotSpot::polygon("Line", "", {{0, 0}, {40, 40}});
    // The point is the middle of the line, yet two corners enclose no area.
    EXPECT_FALSE(line.contains({20, 20}));
}

class TabsPicture : public ::testing::Test {
protected:
    void SetUp() override {
        picture.resize(131, 36);
        picture.setHotSpots(listViewHotSpots());
        picture.show();
    }
    void press(QPoint at) { QTest::mousePress(&picture, Qt::LeftButton, {}, at); }
    void release(QPoint at) { QTest::mouseRelease(&picture, Qt::LeftButton, {}, at); }

    HotSpotPicture picture;
    // The spies connect when they are built, so they stand after the picture.
    QSignalSpy clicked{&picture, &HotSpotPicture::hotSpotClicked};
    QSignalSpy left{&picture, &HotSpotPicture::hotSpotLeft};
};

TEST_F(TabsPicture, PressAndReleaseInOneRegionClicksIt) {
    press({66, 10});
    release({90, 5});
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].value<HotSpot>().name, "Vessel");
    // The release clears the remembered region, and -1 stands for none.
    EXPECT_EQ(picture.pressedIndex(), -1);
}

TEST_F(TabsPicture, ReleaseInAnotherRegionSelectsNothing) {
    press({66, 10});
    release({100, 20});
    EXPECT_EQ(clicked.size(), 0);
    ASSERT_EQ(left.size(), 1);
    // The signal names the region where the press began, not the one under the release.
    EXPECT_EQ(left[0][0].value<HotSpot>().name, "Vessel");
}

TEST_F(TabsPicture, PressOutsideEveryRegionDoesNothing) {
    press({50, 15});
    // The release lands inside Vessel, but without a press in a region there is nothing to click
    // or leave.
    release({66, 10});
    EXPECT_EQ(clicked.size(), 0);
    EXPECT_EQ(left.size(), 0);
}

TEST_F(TabsPicture, DoubleClickClicksTwice) {
    // What the window system delivers for a double click.
    const QPointF at(20, 8);
    // The last argument holds the buttons still down after the event, which is why a release
    // passes none.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, at, picture.mapToGlobal(at), Qt::LeftButton, held, {});
        QApplication::sendEvent(&picture, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    // Qt sends the second press of a double click as this type instead of a press, so a picture
    // that heeded plain presses alone would click once.
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    ASSERT_EQ(clicked.size(), 2);
    EXPECT_EQ(clicked[1][0].value<HotSpot>().name, "Blacklist");
}

} // namespace
