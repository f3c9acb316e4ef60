/*
 * Tests the shared popup window through a small subclass with one caption and two default values.
 * A workspace is attached to the popup to check which values it stores and what it reports when
 * one is loaded or opened. The other tests set scale factor, position and language on the popup
 * itself and look at its size, place, picture and texts.
 */
#include "Gestures.h"
#include "PopupWindow.h"
#include "TestMain.h"
#include "TestWorkspace.h"
#include "Triples.h"

#include <QLabel>
#include <QPushButton>

namespace {

const PopupDesign compressor{
    .size = {522, 346}, .background = ":/Icon/CompressorBackground.svg", .title = {"COMP", "压缩器"}};

class Effect : public PopupWindow {
public:
    explicit Effect(const PopupDesign& design = compressor) : PopupWindow(design, {}, nullptr) { setName("Effect"); }

    void loadSettings() override {
        // Fills in the defaults first, so that a new workspace has a Gain to announce.
        ensureDefaults();
        if (const std::optional<QString> gain = storedText("Gain").read())
            announce("Gain", *gain);
    }

    // Runs after the base class is built, which it relies on for the central widget and the
    // captions.
    QLabel* label = mCaptions.add(new QLabel(centralWidget()), {"Gain", "增益"});

protected:
    DefaultValues defaults() const override { return {{"Switch", false}, {"Gain", 6}}; }
    void layOutContent(const QRect& area) override { label->setGeometry(area); }
};

} // namespace

class PopupWindowTest : public QObject {
    Q_OBJECT
private slots:
    void defaultsLeaveEarlierEditsAndSendNothing() {
        Effect popup;
        Triples triples(popup);
        popup.ensureDefaults(); // no workspace yet

        TestWorkspace workspace({&popup});
        popup.setValue("Gain", 12);
        popup.ensureDefaults();
        // Gain keeps the 12 set before; of the two defaults, only the missing Switch is added.
        QCOMPARE(workspace.entries("Effect"), (QStringList{"Effect=true", "Gain=12", "Switch=false"}));
        QCOMPARE(triples.count(), 0);

        workspace.load();
        workspace.open("Another");
        QCOMPARE(triples.take(), (QStringList{"Effect Gain=12", "Effect Gain=6"}));
    }

    void scales_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("size");
        // 1.3 * 532 = 691.6 and 1.3 * 356 = 462.8, cut to whole pixels. The 532 by 356 is the
        // design size plus 10 each way for the margin.
        QTest::newRow("truncated") << 1.3 << QSize(691, 462);
        // An unusable factor gives the size of factor 1, not of the 2 set before.
        QTest::newRow("not a number") << qQNaN() << QSize(532, 356);
        QTest::newRow("huge") << 1e30 << QSize(532, 356);
        QTest::newRow("negative") << -1.0 << QSize(532, 356);
    }

    void scales() {
        QFETCH(double, factor);
        QFETCH(QSize, size);
        for (const bool resizable : {false, true}) {
            PopupDesign design = compressor;
            design.resizable = resizable;
            Effect popup(design);
            popup.setScaleFactor(2);
            popup.show();
            popup.grab();
            popup.setScaleFactor(factor);
            QCOMPARE(popup.size(), size);
            QCOMPARE(popup.maximumSize() != size, resizable);

            const QRect body(QPoint(), size - QSize(10, 10));
            // At 532 by 356 the body is 346 high, so the top 38 pixels are kept from the content.
            QCOMPARE(popup.label->geometry(), body.adjusted(0, static_cast<int>(0.11 * body.height()), 0, 0));
            const QImage picture = popup.grab().toImage();
            QCOMPARE(picture.pixelColor(size.width() - 10, size.height() / 2), QColor(31, 31, 31));
            QVERIFY(picture.pixelColor(size.width() - 2, size.height() / 2).alpha() < 30);
        }
    }

    void isDraggedByItsTopBar() {
        for (const bool anywhere : {false, true}) {
            PopupDesign design = compressor;
            design.draggableAnywhere = anywhere;
            Effect popup(design);
            popup.move(100, 100);
            popup.show();
            Gestures::drag(popup.findChild<QLabel*>("labelTitle"), {200, 10}, {230, 150});
            // Moved by the distance dragged, (30, 140).
            QCOMPARE(popup.pos(), QPoint(130, 240));
            Gestures::drag(popup.label, {200, 10}, {200, -10});
            QCOMPARE(popup.pos(), QPoint(130, anywhere ? 220 : 240));

            QTest::mouseClick(popup.findChild<QPushButton*>("buttonClose"), Qt::LeftButton);
            QVERIFY(!popup.isVisible());
        }
    }

    void followsTheLanguage() {
        Effect popup;
        popup.AppSettingsChanged({}, "Language", "Chinese");
        // A change of another setting must not touch the language, even if its value names one.
        popup.AppSettingsChanged({}, "ScaleFactor", "English");
        QCOMPARE(popup.label->text(), "增益");
        QCOMPARE(popup.findChild<QLabel*>("labelTitle")->text(), "压缩器");
        popup.AppSettingsChanged({}, "Language", "Klingon");
        QCOMPARE(popup.label->text(), "");
    }
};

QCC_TEST_MAIN(PopupWindowTest)
#include "tst_PopupWindow.moc"
