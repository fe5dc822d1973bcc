// Choosing a crop on the Cut tab with real mouse and key events: the rectangle dragged over the
// preview, the bar's numbers and presets, Apply and Cancel, and the crop the preview shows after.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>

#include "CutTabFixture.h"
#include "trim/CropController.h"
#include "trim/Timeline.h"
#include "trim/ui/CropBar.h"
#include "trim/ui/CropOverlay.h"

namespace {

using testsupport::CutTabTest;
using trim::CropField;
using trim::CropRect;

class CropSession : public CutTabTest {
  protected:
    trim::CropController& crop() { return app.crop(); }
    CropOverlay* overlay() { return crop().overlay(); }
    CropBar* bar() { return crop().bar(); }

    // Where recorded pixel (x, y) shows on the overlay.
    QPoint onOverlay(int x, int y) {
        const platform::RectF r = trim::viewRect(overlay()->mapping(), {x, y, 0, 0});
        return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y))};
    }
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(overlay(), Qt::LeftButton, {}, from);
        QTest::mouseMove(overlay(), (from + to) / 2);
        QTest::mouseMove(overlay(), to);
        QTest::mouseRelease(overlay(), Qt::LeftButton, {}, to);
    }
    CropRect barCrop() {
        return {bar()->field(CropField::X)->value(), bar()->field(CropField::Y)->value(),
                bar()->field(CropField::Width)->value(), bar()->field(CropField::Height)->value()};
    }
    void type(CropField field, int value) {
        QSpinBox* box = bar()->field(field);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
    }
    std::optional<CropRect> timelineCrop() { return app.timeline().editList().crop; }
};

TEST_F(CropSession, ADraggedCornerThePresetAndTypedNumbersMakeTheCropReturnKeeps) {
    ASSERT_FALSE(crop().removeCropAction()->isEnabled());
    crop().cropAction()->trigger();
    ASSERT_TRUE(overlay()->isVisible());
    ASSERT_TRUE(bar()->isVisible());
    EXPECT_EQ(overlay()->crop(), (CropRect{0, 0, 160, 90})) << "the whole frame first";
    EXPECT_EQ(barCrop(), overlay()->crop());

    // The bottom-right corner dragged to pixel (101, 61).
    drag(onOverlay(160, 90), onOverlay(101, 61));
    const CropRect dragged = overlay()->crop();
    EXPECT_EQ(dragged.x, 0);
    EXPECT_EQ(dragged.y, 0);
    EXPECT_NEAR(dragged.width, 101, 1);
    EXPECT_NEAR(dragged.height, 61, 1);
    EXPECT_EQ(barCrop(), dragged);

    // Inside, the rectangle moves.
    drag(onOverlay(20, 20), onOverlay(40, 30));
    EXPECT_NEAR(overlay()->crop().x, 20, 1);
    EXPECT_NEAR(overlay()->crop().y, 10, 1);

    bar()->aspectChoice()->setCurrentIndex(3);  // 1:1
    EXPECT_EQ(overlay()->crop().width, overlay()->crop().height);
    type(CropField::Width, 33);
    type(CropField::X, 7);
    QTest::keyClick(bar()->field(CropField::X), Qt::Key_Return);
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_FALSE(bar()->isVisible());
    ASSERT_TRUE(timelineCrop());
    EXPECT_EQ(timelineCrop()->x, 7);
    EXPECT_EQ(timelineCrop()->width, 33);
    EXPECT_EQ(timelineCrop()->height, 33) << "1:1 holds";

    // The preview dims what the crop leaves out and shows the rest as it is.
    const QImage shown = app.viewCutPreview->grab().toImage();
    const platform::RectF kept = trim::viewRect(overlay()->mapping(), *timelineCrop());
    const QColor inside = shown.pixelColor(static_cast<int>(kept.x + kept.width / 2),
                                           static_cast<int>(kept.y + kept.height / 2));
    const QColor outside = shown.pixelColor(static_cast<int>(kept.x + kept.width + 20),
                                            static_cast<int>(kept.y + kept.height / 2));
    EXPECT_EQ(inside.rgb(), testsupport::frameColour(0).rgb());
    EXPECT_LT(outside.lightness(), testsupport::frameColour(0).lightness() / 2);
    EXPECT_TRUE(crop().removeCropAction()->isEnabled());
}

TEST_F(CropSession, EscCancelsAndRemoveCropKeepsTheWholeFrameAgain) {
    app.timeline().setCrop(CropRect{10, 10, 50, 40});
    crop().cropAction()->trigger();
    EXPECT_EQ(overlay()->crop(), (CropRect{10, 10, 50, 40})) << "today's crop first";
    // A new rectangle dragged outside the one there, then cancelled.
    drag(onOverlay(100, 50), onOverlay(150, 80));
    EXPECT_EQ(overlay()->crop(), (CropRect{100, 50, 50, 30}));
    QTest::keyClick(overlay(), Qt::Key_Escape);
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_EQ(timelineCrop(), (CropRect{10, 10, 50, 40}));

    // The whole frame applied is no crop.
    crop().cropAction()->trigger();
    drag(onOverlay(60, 50), onOverlay(160, 90));
    drag(onOverlay(10, 10), onOverlay(0, 0));
    EXPECT_EQ(overlay()->crop(), (CropRect{0, 0, 160, 90}));
    QTest::keyClick(overlay(), Qt::Key_Return);
    EXPECT_EQ(timelineCrop(), std::nullopt);

    // Leaving the Cut tab cancels too.
    crop().cropAction()->trigger();
    drag(onOverlay(100, 50), onOverlay(150, 80));
    app.selectTabViewItemAtIndex(2);
    EXPECT_FALSE(crop().cropping());
    EXPECT_EQ(timelineCrop(), std::nullopt);
    app.selectTabViewItemAtIndex(1);
    EXPECT_FALSE(overlay()->isVisible());

    app.timeline().setCrop(CropRect{1, 2, 3, 4});
    crop().removeCropAction()->trigger();
    EXPECT_EQ(timelineCrop(), std::nullopt);
    EXPECT_FALSE(crop().removeCropAction()->isEnabled());
}

}  // namespace
