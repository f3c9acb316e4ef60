/*
 * Puts a row of view buttons, a chart, a band editor and an import and export menu into one panel
 * and keeps them in step. An edit in the band editor goes to mTool, which computes the curves,
 * then into the chart, and only then out as a signal. Imported filters go from the tool into the
 * editor, are read back as the editor holds them, and are computed again from there. Curves, chart
 * series and bands find each other by name: a view's name, or a band's number. setEqualizerBands
 * creates the series, with the visibility that the view buttons have by then.
 */
#include "EqualizerPanelS1M1.h"

#include "Chart.h"
#include "EqualizerControllerS1M1.h"
#include "EqualizerFileNotice.h"
#include "FontFitting.h"
#include "GlobalFont.h"
#include "LastSent.h"
#include "RunMessageBox.h"
#include "Styling.h"

#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace {

struct ViewButton {
    /// Also the name of its series, if it has one.
    const char* name;
    // The attribute name under which a click on the button is announced.
    const char* stateKey;
    // Shown until setLanguage is first called.
    const char* initialText;
    Bilingual text;
    QColor color;
};

// Indexed by View, so the rows must keep the order of that enum. The names also form the tool's
// curve names in refresh, so renaming one here breaks that lookup.
constexpr ViewButton viewButtons[] = {
    {"Target", "StateTarget", "Target", {"Target", "目标"}, {255, 255, 255}},
    {"Source", "StateSource", "Source FR", {"Source FR", "源频响"}, {255, 70, 70}},
    {"Each Filter", "StateEachFilter", "Each Filter", {"Each", "每个滤波"}, {67, 192, 0}},
    {"Combined", "StateCombined", "Combined Filter", {"Combined", "合并滤波"}, {255, 98, 0}},
    {"Filtered", "StateFiltered", "Filtered FR", {"Filtered FR", "滤波后频响"}, {89, 201, 195}},
    {"Compensated", "FilteredType", "Compensated", {"Compensated", "补偿"}, {255, 255, 255}},
};
// What the last button reads while it is unchecked.
constexpr Bilingual rawText{"Raw", "原始"};

constexpr double sampleRate = 48000;
constexpr double curveWidth = 2;
// Hues repeat after this many bands: band 13 has the colour of band 1.
constexpr int bandHues = 12;
constexpr double smallestViewPoints = 5;
constexpr double viewTextShare = 0.85; // of the row's width

// Shares of the panel's width.
constexpr double leftMarginShare = 0.0521;
constexpr double rightMarginShare = 0.0721;
// Shares of its height.
constexpr double headShare = 0.0235;
constexpr double viewRowShare = 0.0535;
// A share of the panel's height, not of the row's: at 1000 pixels the row is 53 high, and its
// buttons start 20 down and are 33 high.
constexpr double viewRowMarginShare = 0.02;
constexpr double editorShare = 0.6;

constexpr const char* menuStyle =
    "QMenu { color: rgb(216, 216, 216); background-color: rgb(22, 22, 22); border: 1px solid rgb(70, 70, 70);"
    " border-radius: 3px; } QMenu::item:selected { background-color: rgb(66, 66, 66); }";
constexpr const char* moreButtonStyle =
    "QToolButton::menu-indicator { image: none; }"
    "QToolButton { background: transparent; border: none; image: url(:/Icon/more.png); }";

// The colour fills %1 in both rules: for Source it gives rgba(255, 70, 70, 0.4) unchecked and
// rgb(255, 70, 70) checked.
QString viewButtonStyle(const QColor& color, double uncheckedOpacity) {
    const QString rgb = QStringLiteral("%1, %2, %3").arg(color.red()).arg(color.green()).arg(color.blue());
    return QStringLiteral("QPushButton { color: rgba(%1, %2); border: none; } QPushButton:checked { color: rgb(%1); }")
        .arg(rgb, QString::number(uncheckedOpacity));
}

// The parent owns the widget. Its object name matters beyond styling: buttonChecked uses a view
// button's name to find the series in the chart.
template <typename Widget>
Widget* namedChild(const char* name, QWidget* parent) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

// The band's number becomes the filter's name, under which updateChart later asks the tool for the
// band's curve. itemOf turns it back.
FilterBand filterOf(const EqWidgetItemData& band) {
    return {
        QString::number(band.index), band.enabled, FilterType(band.type.toInt()), band.frequency, band.gain, band.q};
}

/// A file's number as the band editor keeps it. One beyond a float's range is held to its end, from which the editor
/// holds it further to its dial.
float narrowed(double number) {
    // The limits are floats and the number a double, so the type is spelled out for clamp to
    // compare in double, before the conversion could overflow.
    return float(std::clamp<double>(number, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max()));
}

EqWidgetItemData itemOf(const FilterBand& filter) {
    return {.index = filter.name.toInt(),
            .type = QString::number(int(filter.type)),
            .gain = narrowed(filter.gain),
            .frequency = narrowed(filter.frequency),
            .q = narrowed(filter.q),
            .enabled = filter.enabled};
}

/// The numbers of the bands as the file gave them that the band editor holds to other values.
QList<EqualizerFileNotice::HeldValue> heldValues(const QList<EqWidgetItemData>& given,
                                                 const QList<EqWidgetItemData>& held) {
    QList<EqualizerFileNotice::HeldValue> values;
    // Bands are paired by position, so both lists must be in the same order. A file may give more
    // or fewer bands than the editor has; with 10 given and 4 held, the first 4 are compared.
    for (qsizetype band = 0; band < std::min(given.size(), held.size()); ++band) {
        for (const auto& [field, number] : {std::pair(EqWidgetItemData::Gain, &EqWidgetItemData::gain),
                                            {EqWidgetItemData::Frequency, &EqWidgetItemData::frequency},
                                            {EqWidgetItemData::Q, &EqWidgetItemData::q}}) {
            // An exact comparison is right here: itemOf has already rounded the given numbers to
            // float, so a difference comes from the editor and not from the conversion.
            if (given[band].*number != held[band].*number)
                values.append({field, held[band].index, held[band].*number});
        }
    }
    return values;
}

} // namespace

// Members are initialised in the order of their declaration, so mHead has to be declared before
// mHeadButton, which takes it as its parent.
EqualizerPanelS1M1::EqualizerPanelS1M1(QWidget* parent)
    : QWidget(parent), mHead(namedChild<QWidget>("frameButtonHead", this)),
      mHeadButton(namedChild<QPushButton>("pushButtonHead", mHead)),
      mViewRow(namedChild<QWidget>("widgetButtons", this)), mChart(namedChild<Chart>("widgetChart", this)),
      mEditor(namedChild<EqualizerControllerS1M1>("widgetController", this)),
      mMoreButton(namedChild<QToolButton>("widgetToolButton", this)), mMenu(new QMenu(this)) {
    setObjectName("EqualizerPanelS1M1");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mChart->setChartDefaultEqualizer();
    addMenu();
    addViewButtons();

    mHeadButton->setCheckable(true);
    // Runs layOut, so it needs all the child widgets to exist.
    setExpanded(true);
    // The state is read from isHidden(), as isVisible() would also be false whenever the panel
    // itself is not on screen. Only this click announces; setExpanded called from code stays
    // silent.
    connect(mHeadButton, &QPushButton::clicked, this, [this] {
        const bool expanded = mViewRow->isHidden();
        setExpanded(expanded);
        announce("Expanded", flagText(expanded));
    });

    connect(mEditor, &EqualizerControllerS1M1::attributeChanged, this, &EqualizerPanelS1M1::attributeChanged);
    // The chart is brought up to date before the signal goes on, so a receiver that looks at the
    // panel finds the curves of the new value. Only the edited band is passed to the tool.
    connect(mEditor, &EqualizerControllerS1M1::itemDataChanged, this,
            [this](const QString& band, const EqWidgetItemData& data) {
                updateChart({data}, true);
                emit itemDataChanged(band, data);
            });
}

void EqualizerPanelS1M1::addViewButtons() {
    for (int view = 0; view < ViewCount; ++view) {
        const ViewButton& row = viewButtons[view];
        auto* button = namedChild<QPushButton>(row.name, mViewRow);
        button->setText(row.initialText);
        button->setCheckable(true);
        // All views start checked but the last, so the chart begins with the raw curves. No series
        // exists yet; setEqualizerBands applies these states.
        button->setChecked(view != Compensated);
        // The last button says its state in words, so it is never dimmed.
        button->setStyleSheet(viewButtonStyle(row.color, view == Compensated ? 1 : 0.4));
        // clicked, unlike toggled, is not emitted by setChecked, so states set from code are not
        // announced back. The key may be captured as a pointer because it is a string literal.
        connect(button, &QPushButton::clicked, this, [this, button, key = row.stateKey](bool checked) {
            buttonChecked(button);
            announce(key, flagText(checked));
        });
        mViewButtons[view] = button;
    }
}

// Every title and entry is recorded in mMenuTexts with both its languages, and the entries that
// deal with curves also in mCurveActions, which hideButtons hides. Importing and exporting filters
// stays available then.
void EqualizerPanelS1M1::addMenu() {
    const auto addSubmenu = [this](const Bilingual& title) {
        QMenu* submenu = mMenu->addMenu(title.english);
        // A submenu's title belongs to its menuAction, so it can be translated and given a font
        // just like an entry.
        mMenuTexts.append({submenu->menuAction(), title});
        return submenu;
    };
    QMenu* imports = addSubmenu({"Import", "导入"});
    for (const View view : {Target, Source}) {
        mCurveActions.append(addEntry(imports, viewButtons[view].text));
        connect(mCurveActions.last(), &QAction::triggered, this, [this, view] {
            // The path is announced only if the curve was taken; otherwise the tool's last report
            // decides what the user is told.
            if (const QString path = importCurve(view, {}); !path.isEmpty())
                announce(view == Target ? "TargetFile" : "SourceFile", path);
            else
                tellOfRefusal(EqualizerFileNotice::FileKind::Curve);
        });
    }
    connect(addEntry(imports, {"Import Filters", "导入滤波器"}), &QAction::triggered, this,
            &EqualizerPanelS1M1::importFilters);

    QMenu* exports = addSubmenu({"Export", "导出"});
    connect(addEntry(exports, {"Export Filters", "导出滤波器"}), &QAction::triggered, this,
            [this] { mTool.exportBandData({}); });
    mCurveActions.append(addEntry(exports, {"Export Filters Curve", "导出滤波器曲线"}));
    connect(mCurveActions.last(), &QAction::triggered, this, [this] { mTool.exportCurve("Combined", {}); });

    mMenu->setStyleSheet(menuStyle);
    mMoreButton->setMenu(mMenu);
    mMoreButton->setPopupMode(QToolButton::InstantPopup);
    mMoreButton->setStyleSheet(moreButtonStyle);
}

// Returns the action so that the caller can connect it. An entry added to the menu directly would
// miss the changes of language and font.
QAction* EqualizerPanelS1M1::addEntry(QMenu* menu, const Bilingual& text) {
    return mMenuTexts.emplace_back(menu->addAction(text.english), text).first;
}

// announce sends the object name along, so this name also tells receivers which panel an attribute
// belongs to.
void EqualizerPanelS1M1::setName(const QString& name) {
    setObjectName(name);
    mEditor->setName(name);
}

// The view buttons, the menu and the chart are not touched here. They take mFont when
// setSizeFactor runs, so that has to follow a change of font.
void EqualizerPanelS1M1::setFont(const QFont& font) {
    mFont = font;
    mEditor->setFont(font);
    Styling::setFont(mMoreButton, font);
}

// mLanguage is set first because translated and showViewTexts read it.
void EqualizerPanelS1M1::setLanguage(const QString& language) {
    mLanguage = language;
    for (const auto& [action, text] : std::as_const(mMenuTexts))
        action->setText(translated(text));
    showViewTexts();
    mEditor->setLanguage(language);
    mTool.setLanguage(language);
    // New texts have new widths. A panel that is not visible leaves its buttons as they are until
    // setSizeFactor lays them out.
    if (isVisible())
        layOutViewButtons();
}

// A language that languageNamed does not know gives an empty text here, whereas noticeLanguage
// falls back to English.
QString EqualizerPanelS1M1::translated(const Bilingual& text) const {
    const std::optional<Language> language = languageNamed(mLanguage.value_or(QString()));
    return language ? text.in(*language) : QString();
}

void EqualizerPanelS1M1::showViewTexts() {
    if (!mLanguage)
        return;
    for (int view = 0; view < ViewCount; ++view) {
        // The last button names the current state, so its text changes with its check mark.
        const bool raw = view == Compensated && !isChecked(Compensated);
        mViewButtons[view]->setText(translated(raw ? rawText : viewButtons[view].text));
    }
}

void EqualizerPanelS1M1::setSizeFactor(double factor) {
    // The fonts below are derived from the row's height, so the geometry has to be set first. A
    // row of 50 pixels gives the menu a font for 40 and the chart one for 20.
    layOut();
    mEditor->setSizeFactor(factor);

    const auto fontFor = [this](double rowShare) { return fontForHeight(mFont, int(rowShare * mViewRow->height())); };
    const QFont menuFont = fontFor(0.8);
    Styling::setFont(mMenu, menuFont);
    // Actions get the font one by one, as an action can carry a font of its own beside the menu's.
    for (const auto& [action, text] : std::as_const(mMenuTexts))
        action->setFont(menuFont);
    mChart->setChartFont(fontFor(0.4));
    layOutViewButtons();
}

// Moves the areas only. Fonts and the places of the view buttons within their row stay until
// setSizeFactor or setLanguage lays them out.
void EqualizerPanelS1M1::resizeEvent(QResizeEvent*) {
    layOut();
}

// Stacks head, view row, chart and editor, with the editor fixed to the bottom and the chart
// filling what is left. At 1000 by 1000 the margins are 52 and 72, the column is 876 wide, the
// chart runs from 76 to 400 and the editor from there down.
void EqualizerPanelS1M1::layOut() {
    const int left = int(leftMarginShare * width());
    const int right = int(rightMarginShare * width());
    const int column = width() - left - right;

    const int headHeight = int(headShare * height());
    const int headButtonWidth = int(3.6 * headHeight);
    mHead->setGeometry(left, 0, column, headHeight);
    mHeadButton->setGeometry((column - headButtonWidth) / 2, 0, headButtonWidth, headHeight);
    mViewRow->setGeometry(left, headHeight, column, int(viewRowShare * height()));

    // A folded row gives its height to the chart: at 1000 pixels the chart then starts at 23
    // instead of 76. isHidden() also holds before the panel is first shown.
    const int chartTop = headHeight + (mViewRow->isHidden() ? 0 : mViewRow->height());
    const int editorTop = height() - int(editorShare * height());
    mChart->setGeometry(left, chartTop, column, editorTop - chartTop);
    mEditor->setGeometry(left, editorTop, column, height() - editorTop);

    // Narrower than the right margin, so the button stays clear of the column.
    const int moreSide = int(0.8 * right);
    mMoreButton->setGeometry(width() - right, int(0.018 * height()), moreSide, moreSide);
}

/// Each button gets the room of its text, and the rest of the row is shared out equally.
void EqualizerPanelS1M1::layOutViewButtons() {
    int points = GlobalFont::getSuitablePointSize(mFont, int(0.8 * mViewRow->height()));
    // English texts are set a tenth smaller, rounded down: 12 points become 10. Sizes of 6 and
    // below are kept.
    if (mLanguage == QStringLiteral("English") && points > 6)
        points = int(0.9 * points);
    QFont font = Styling::withPointSize(mFont, points);

    // The last button keeps the room of its longer text, so that a click does not move the others.
    QStringList texts;
    for (const QPushButton* button : mViewButtons)
        texts.append(button->text());
    if (mLanguage)
        texts[Compensated] = translated(viewButtons[Compensated].text);
    // Takes the font by reference, so each pass of the loop below measures the size just set.
    const auto widthOf = [&font](const QString& text) { return QFontMetrics(font).horizontalAdvance(text); };
    const QString allTexts = texts.join(QString());
    // Shrinks by half a point at a time until the texts fill at most 85% of the row, or the
    // smallest size is reached.
    while (font.pointSizeF() > smallestViewPoints && widthOf(allTexts) > viewTextShare * mViewRow->width())
        font.setPointSizeF(font.pointSizeF() - 0.5);

    // With a row of 876 and texts of 700 together, each of the six buttons gets 29 pixels beyond
    // its text; the 2 left over stay at the right end.
    const int padding = (mViewRow->width() - widthOf(allTexts)) / ViewCount;
    const int top = int(viewRowMarginShare * height());
    int x = 0;
    for (int view = 0; view < ViewCount; ++view) {
        Styling::setFont(mViewButtons[view], font);
        mViewButtons[view]->setGeometry(x, top, widthOf(texts[view]) + padding, mViewRow->height() - top);
        x += mViewButtons[view]->width();
    }
}

void EqualizerPanelS1M1::setEqualizerBands(int count) {
    // Comes first, as the loop over the bands below takes their number from the editor.
    mEditor->setItemCount(count);
    // The other two views have no series of their own: one stands for the bands' series, the last
    // only chooses between variants.
    for (const View view : {Target, Source, Combined, Filtered}) {
        mChart->addSplineSeries(viewButtons[view].name, viewButtons[view].color, curveWidth, Qt::SolidLine);
        buttonChecked(mViewButtons[view]);
    }
    // Series are named from 1, which has to match the index of the editor's bands, by which
    // updateChart and showBandIfWanted find them.
    for (int band = 0, bands = int(getEqualizerData().size()); band < bands; ++band) {
        const QColor color = QColor::fromHslF(float(band % bandHues) / bandHues, 0.5, 0.5);
        mChart->addSplineSeries(QString::number(band + 1), color, curveWidth, Qt::DashLine);
    }
}

void EqualizerPanelS1M1::hideButtons() {
    mHead->hide();
    mViewRow->hide();
    for (QAction* action : std::as_const(mCurveActions))
        action->setVisible(false);
    // The head keeps its height in the layout even when hidden; only the view row's is given to
    // the chart.
    layOut();
}

void EqualizerPanelS1M1::setExpanded(bool expanded) {
    // Has to precede layOut, which reads from the row whether to leave room for it.
    mViewRow->setHidden(!expanded);
    Styling::setStyleSheet(mHeadButton, QStringLiteral("background: transparent; border: none; image: url(%1)")
                                            .arg(expanded ? u":/Icon/pullUp.png" : u":/Icon/pullDown.png"));
    layOut();
}

void EqualizerPanelS1M1::setEqualizerData(const QList<EqWidgetItemData>& bands) {
    mEditor->setEqualizerData(bands);
}

void EqualizerPanelS1M1::setEqualizerData(const QString& band, const QString& key, const QString& value) {
    mEditor->setEqualizerData(band, key, value);
}

QList<EqWidgetItemData> EqualizerPanelS1M1::getEqualizerData() const {
    return mEditor->getEqualizerData();
}

void EqualizerPanelS1M1::emitAllItemDatas(const QList<quint8>& withheld) {
    mEditor->emitAllItemDatas(withheld);
}

bool EqualizerPanelS1M1::isChecked(View view) const {
    return mViewButtons[view]->isChecked();
}

// Changing the check mark from code emits no clicked, so its effect is applied by hand, and
// nothing is announced.
void EqualizerPanelS1M1::setChecked(View view, bool checked) {
    mViewButtons[view]->setChecked(checked);
    buttonChecked(mViewButtons[view]);
}

void EqualizerPanelS1M1::buttonChecked(QPushButton* button) {
    if (button == mViewButtons[EachFilter]) {
        // Bands go one by one because a disabled band stays hidden even while the button is
        // checked.
        for (const EqWidgetItemData& band : getEqualizerData())
            showBandIfWanted(band);
    } else if (button == mViewButtons[Compensated]) {
        showViewTexts();
        // These three have a raw and a compensated variant. Combined has just one, so it needs no
        // new data.
        refresh({Filtered, Target, Source});
    } else {
        mChart->setSplineSeriesVisible(button->objectName(), button->isChecked());
    }
}

void EqualizerPanelS1M1::showBandIfWanted(const EqWidgetItemData& band) {
    mChart->setSplineSeriesVisible(QString::number(band.index), isChecked(EachFilter) && band.enabled);
}

// Callers pass only Target, Source, Combined and Filtered. The tool must have a curve for each, as
// the result of getCurve is dereferenced directly.
void EqualizerPanelS1M1::refresh(std::initializer_list<View> views) {
    for (const View view : views) {
        const QString series = viewButtons[view].name;
        // Checked, Target reads "TargetCompensated", unchecked "TargetRaw"; Combined is looked up
        // by its bare name. The series in the chart keeps the plain name in both cases.
        const char* variant = view == Combined ? "" : isChecked(Compensated) ? "Compensated" : "Raw";
        mChart->modifySplineSeriesData(series, *mTool.getCurve(series + variant));
    }
}

// The target and source curves are left alone, as only these two are redrawn for a pre-gain.
void EqualizerPanelS1M1::modifyPreGain(double gain) {
    mTool.modifyPreGain(gain);
    refresh({Combined, Filtered});
}

void EqualizerPanelS1M1::updaEachBandChart() {
    updateChart(getEqualizerData(), true);
}

void EqualizerPanelS1M1::updateChart(const QList<EqWidgetItemData>& bands, bool recompute) {
    if (recompute) {
        QList<FilterBand> filters;
        std::transform(bands.begin(), bands.end(), std::back_inserter(filters), filterOf);
        // Must come before the curves are read below, or the chart would show those of the
        // previous values.
        mTool.modifyBandData(filters, sampleRate);
    }
    for (const EqWidgetItemData& band : bands) {
        const QString name = QString::number(band.index);
        // The tool may have no curve for a band's number; its series then keeps the data it has.
        if (const QList<QPointF>* curve = mTool.getCurve(name))
            mChart->modifySplineSeriesData(name, *curve);
        showBandIfWanted(band);
    }
    // Done once after the loop, since these two curves belong to the bands as a whole.
    refresh({Combined, Filtered});
}

// Returns an empty string if nothing was imported, and then leaves the chart as it is. Announcing
// is left to the caller, as the menu entries do it.
QString EqualizerPanelS1M1::importCurve(View view, const QString& path) {
    const QString imported = mTool.importCurve(viewButtons[view].name, path);
    if (!imported.isEmpty())
        refresh({Target, Source, Filtered});
    return imported;
}

void EqualizerPanelS1M1::importFilters() {
    if (mTool.importBandData({}).isEmpty())
        return tellOfRefusal(EqualizerFileNotice::FileKind::Filters);
    QList<EqWidgetItemData> bands;
    for (const FilterBand& filter : mTool.bands())
        bands.append(itemOf(filter));
    // Puts the bands in order of their number, whatever the file's order, so that heldValues can
    // pair them with the editor's by position. Bands with equal numbers keep their order.
    std::stable_sort(bands.begin(), bands.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    setEqualizerData(bands);
    // The band editor holds each value to its control's range, and the chart and the tool follow what it holds.
    updaEachBandChart();
    // Sent only after the editor, the tool and the chart agree, so a receiver that calls
    // getEqualizerData gets the values as held.
    emit allItemDatasChanged();
    emit importPreGain(mTool.preGain());

    const EqualizerTool::ImportReport& report = mTool.lastImport();
    // bands still has the file's numbers, while the editor is read anew. If the file asks for a
    // gain of 15 and the dial stops at 12, the notice names 12.
    const QList<EqualizerFileNotice::HeldValue> held = heldValues(bands, getEqualizerData());
    if (report.refusedLines > 0 || !held.isEmpty())
        showNotice(new EqualizerFileNotice(report, held, noticeLanguage()));
}

void EqualizerPanelS1M1::tellOfRefusal(EqualizerFileNotice::FileKind kind) {
    // Someone who cancelled knows that nothing was imported, so no box appears.
    if (const EqualizerTool::ImportReport& report = mTool.lastImport();
        report.outcome != EqualizerTool::ImportReport::Outcome::Cancelled)
        showNotice(new EqualizerFileNotice(kind, report, noticeLanguage()));
}

Language EqualizerPanelS1M1::noticeLanguage() const {
    return languageNamed(mLanguage.value_or(QString())).value_or(Language::English);
}

// Callers do this last and touch no member afterwards, which has to stay so.
void EqualizerPanelS1M1::showNotice(EqualizerFileNotice* notice) {
    notice->setFont(mFont);
    // The panel may be gone when the box ends, as the device's windows go with it when it is unplugged.
    (void)runMessageBox(notice, window(), {{"Ok", 0}});
}

void EqualizerPanelS1M1::announce(const QString& attribute, const QString& value) {
    emit attributeChanged(objectName(), attribute, value);
}
