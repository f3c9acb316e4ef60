#include "DynamicsWindow.h"

#include "DialS1M5.h"
#include "DynamicsDisplay.h"
#include "EffectLabels.h"
#include "LastSent.h"
#include "MonoMeter.h"
#include "StoredNumber.h"
#include "StripGrid.h"
#include "Theme.h"
#include "TransferChart.h"

#include <QPushButton>

#include <algorithm>
#include <limits>

namespace {

struct DialEntry {
    const char* key;
    Bilingual caption;
    float initial;
    const char* unit;
    int row;
    int column;
};

/// In the order of DynamicsWindow::Parameter.
constexpr DialEntry dialTable[] = {
    {"Threshold", {"Threshold", "阈值"}, -30, "dB", 0, 0},
    {"Attack", {"Attack", "启动时间"}, 5, "ms", 1, 0},
    {"Gain", {"Gain", "增益"}, 0, "dB", 2, 0},
    {"Ratio", {"Ratio", "压缩比"}, 4, ":1", 0, 1},
    {"Release", {"Release", "释放时间"}, 200, "ms", 1, 1},
    {"Mix", {"Mix", "干湿比"}, 100, "", 2, 1},
};

constexpr double infiniteRatio = 1000000;
constexpr double clipLevel = 1;
constexpr PopupTopBar topBar{
    .height = 0.1197, .sideMargin = 0.017, .switchSide = 0.45, .closeSide = 0.5, .titleText = 0.475};

const QString switchKey = QStringLiteral("Switch");
const QString gainAutoKey = QStringLiteral("GainAuto");

} // namespace

DynamicsWindow::DynamicsWindow(const Kind& kind, const QString& name, QWidget* parent)
    : PopupWindow({.size = {522, 346}, .background = kind.background, .title = kind.title, .topBar = topBar}, name,
                  parent),
      mDisplay(new DynamicsDisplay(kind.handlePrefix, centralWidget())) {
    switchButton()->setObjectName(switchKey);
    connect(switchButton(), &QPushButton::clicked, this, [this](bool on) { setStateSwitch(on, true); });
    setUpDials();
    keepValues();
    addAutoButton();
}

void DynamicsWindow::addDial(Parameter parameter) {
    const DialEntry& entry = dialTable[parameter];
    mLabels[parameter] =
        mCaptions.add(EffectLabels::create(centralWidget(), QStringLiteral("label") + entry.key, EffectLabels::bright),
                      entry.caption);

    auto* dial = mDials[parameter] = new DialS1M5(centralWidget());
    dial->setObjectName(entry.key);
    dial->setUnit(entry.unit).setPlaceText("+00000").setLineEditFontRatio(0.8);
    connect(dial, &DialS1M5::valueChanged, this, [this, parameter](float value) { turnDial(parameter, value); });
}

void DynamicsWindow::setUpDials() {
    // Row by row, which is also the order of the Tab key.
    const auto parameters = {Threshold, Ratio, Attack, Release, Gain, Mix};
    for (const Parameter parameter : parameters)
        addDial(parameter);

    mDials[Threshold]->setRange(-36, 0).showSign(true);
    mDials[Attack]->setMode(DialS1M5::ContinuousWithList).setRangeFixed(generateIntSequence(1, 500, 100, 100));
    mDials[Release]->setMode(DialS1M5::ContinuousWithList).setRangeFixed(generateIntSequence(1, 2000, 400, 100));
    mDials[Ratio]->setMode(DialS1M5::FixedList).setRangeFixed(getRatioArray()).showInfinity(true).setPrecision(1);
    mDials[Gain]->setRange(0, 36).setColorDisabled(Theme::textOff);
    mDials[Mix]->setRange(0, 100);

    for (const Parameter parameter : parameters) {
        const float initial = dialTable[parameter].initial;
        mDials[parameter]->setDefault(initial).setEditable(true).setEditPrecision(parameter == Ratio ? 1 : 0);
        apply(parameter, initial);
    }
}

/// Every dial reads its key as its whole units do, but the ratio. The make-up gain is known only with its automatic
/// switch, and while that is on, with what it is worked out from.
void DynamicsWindow::keepValues() {
    for (int parameter = 0; parameter < ParameterCount; ++parameter)
        mValues[parameter].emplace(*this, *mDials[parameter], QString::fromLatin1(dialTable[parameter].key));
    mValues[Ratio]->readAs([this](const QString& key) {
        const DialS1M5& dial = *mDials[Ratio];
        return float(storedDouble(key, dial.minimum(), dial.maximum(), dial.value()));
    });
    mValues[Gain]->knownOnlyWhile([this] {
        const std::optional<bool> automatic = storedFlag(gainAutoKey).read();
        return automatic && (!*automatic || knowsSlope());
    });
}

void DynamicsWindow::addAutoButton() {
    mAuto = mCaptions.add(new QPushButton(centralWidget()), {"Auto", "自动"});
    mAuto->setObjectName(gainAutoKey);
    mAuto->setCheckable(true);
    mAuto->setAutoDefault(false);
    mAuto->setFocusPolicy(Qt::NoFocus);
    mAuto->setStyleSheet("QPushButton { background: #161616; border: none; border-radius: 4px; color: #5A5A5A; }"
                         "QPushButton:checked { color: #43CF7C; }");
    connect(mAuto, &QPushButton::clicked, this, [this](bool on) { setCompressGainAuto(on, true); });
    mAutoValue.emplace(*this, *mAuto, QStringList{gainAutoKey});
}

void DynamicsWindow::setStateSwitch(bool on, bool announced) {
    switchButton()->setChecked(on);
    storeFlag(switchKey, on, announced);
}

void DynamicsWindow::setCompressGainAuto(bool automatic, bool announced) {
    applyGainAuto(automatic);
    if (automatic && knowsSlope())
        takeRoundedGain(announced);
    storeFlag(gainAutoKey, automatic, announced);
    updateData();
}

void DynamicsWindow::setCompressRatio(double ratio, bool announced) {
    setSlope(Ratio, ratio, announced);
}

void DynamicsWindow::setCompressGain(double gain, bool announced) {
    gain = held(Gain, gain);
    apply(Gain, gain);
    store(Gain, gain, announced);
    if (announced)
        endGainAuto();
    updateData();
}

/// Threshold and ratio, which the make-up gain may depend on.
void DynamicsWindow::setSlope(Parameter parameter, double value, bool announced) {
    value = held(parameter, value);
    apply(parameter, value);
    store(parameter, value, announced);
    if (mTool.isGainAuto() ? knowsAutomaticGain() : (announced && holdsGain()))
        takeRoundedGain(true);
    updateData();
}

/// Whether the workspace holds the threshold and the ratio, but for one that the user is turning. An automatic gain
/// worked out from where their dials stand instead is nobody's: it waits until the user turns one of them or the
/// device reports the value, which stores it.
bool DynamicsWindow::knowsSlope(std::optional<Parameter> turned) const {
    return std::ranges::none_of(std::array{Threshold, Ratio}, [&](Parameter parameter) {
        return parameter != turned && !mValues[parameter]->knows();
    });
}

/// And whether the automatic gain is on by the workspace's word, not only by its button's.
bool DynamicsWindow::knowsAutomaticGain(std::optional<Parameter> turned) const {
    return !holdsNoFlag(gainAutoKey) && knowsSlope(turned);
}

/// Whether the workspace holds the make-up gain and its automatic switch, and while that is on, what the gain was
/// worked out from. Where it does not, the gain is the interface's, and neither a load nor a change of the slope
/// sends the dial's place in its stead.
bool DynamicsWindow::holdsGain() const {
    return mValues[Gain]->knows();
}

void DynamicsWindow::setPlain(Parameter parameter, double value, bool announced) {
    value = held(parameter, value);
    apply(parameter, value);
    store(parameter, value, announced);
    updateData();
}

void DynamicsWindow::turnDial(Parameter parameter, double value) {
    if (parameter == Gain)
        endGainAuto();
    if (parameter == Ratio)
        value = ratioAt(value);
    apply(parameter, value);
    if ((parameter == Threshold || parameter == Ratio) && mTool.isGainAuto() && knowsAutomaticGain(parameter))
        takeRoundedGain(true);
    store(parameter, value, true);
    updateData();
}

double DynamicsWindow::held(Parameter parameter, const QVariant& value) const {
    const DialS1M5& dial = *mDials[parameter];
    if (parameter == Ratio)
        return ratioAt(StoredNumber::toDouble(value, dial.minimum(), dial.maximum(), dial.value()));
    return dial.wholeValueOf(value);
}

/// The dial's top stands for the infinite ratio, which lies beyond every entry of its list. A position means one
/// ratio, whether the user turned the dial there, a workspace or the device set it, or it was kept.
double DynamicsWindow::ratioAt(double position) const {
    return position >= mDials[Ratio]->maximum() ? infiniteRatio : position;
}

void DynamicsWindow::apply(Parameter parameter, double value) {
    mDials[parameter]->setValue(float(value));
    switch (parameter) {
    case Threshold:
        return mTool.setThreshold(value);
    case Attack:
        return mTool.setAttack(value);
    case Gain:
        return mTool.setGain(value);
    case Ratio:
        return mTool.setRatio({value, 1});
    case Release:
        return mTool.setRelease(value);
    default:
        return mTool.setMix(value);
    }
}

void DynamicsWindow::applyGainAuto(bool automatic) {
    mAuto->setChecked(automatic);
    mDials[Gain]->setDisabledBackground(automatic);
    mTool.setGainAuto(automatic);
}

void DynamicsWindow::store(Parameter parameter, double value, bool announced) {
    setValue(dialTable[parameter].key, value);
    if (announced)
        announce(dialTable[parameter].key, numberText(value));
}

void DynamicsWindow::storeFlag(const QString& key, bool on, bool announced) {
    setValue(key, on);
    if (announced)
        announce(key, flagText(on));
}

/// The device takes whole dB, while the curve goes on with the exact gain.
void DynamicsWindow::takeRoundedGain(bool announced) {
    // A threshold far below the dial's range, from a file or from the device, would have any gain made up for.
    const double gain = held(Gain, mTool.getGain(true));
    mDials[Gain]->setValue(float(gain));
    store(Gain, gain, announced);
}

void DynamicsWindow::endGainAuto() {
    if (!mTool.isGainAuto())
        return;
    applyGainAuto(false);
    storeFlag(gainAutoKey, false, true);
}

void DynamicsWindow::setVolumeMeterInput(int level, bool) {
    mDisplay->input().setValue(level);
    mTool.setInputVolumeMeter(level);
    updateData();
}

void DynamicsWindow::setCompressMeter(int reduction, bool) {
    mDisplay->setReduction(reduction);
    mTool.setCompressionMeter(reduction);
    updateData();
}

void DynamicsWindow::setVolumeMeterInputPeek(int level, bool) {
    mDisplay->input().setValue1(level);
}

void DynamicsWindow::setVolumeMeterOutputPeek(int level, bool) {
    mDisplay->output().setValue1(level);
}

void DynamicsWindow::setVolumeMeterOutput(int level, bool) {
    mDisplay->output().setValue(level);
}

void DynamicsWindow::updateData() {
    TransferChart& chart = mDisplay->chart();
    const TransferChart::Curve curve{.green = mTool.curveGreen(),
                                     .red = mTool.curveRed(),
                                     .gray = mTool.curveGray(),
                                     .handle = mTool.handle(),
                                     .visibleHandle = chart.handleName(mTool.isClipping()),
                                     .hiddenHandle = chart.handleName(!mTool.isClipping())};
    chart.setCurve(curve);
    // A meter ignores levels above its clip mark, and the computed output can lie far above.
    setVolumeMeterOutput(int(std::clamp<double>(mTool.outputLevel(), std::numeric_limits<int>::min(), clipLevel)));
    emit updateChart(curve.green, curve.red, curve.gray, curve.handle, curve.visibleHandle, curve.hiddenHandle);
}

PopupWindow::DefaultValues DynamicsWindow::defaults() const {
    DefaultValues values{{switchKey, false}, {gainAutoKey, false}};
    for (const DialEntry& entry : dialTable)
        values.append({entry.key, entry.initial});
    return values;
}

void DynamicsWindow::loadSettings() {
    ensureDefaults();
    // Read first: setting the gain ends the last workspace's automatic gain, and stores that in this one. A flag that
    // is no flag keeps its button as it stands and is neither sent nor stored, so its gain must not end it either.
    const std::optional<bool> automatic = storedFlag(gainAutoKey).read();
    const bool keptAutomatic = mAuto->isChecked();
    if (!automatic)
        applyGainAuto(false);

    // A value that is no number is neither sent nor stored, and its dial shows none: the device keeps its own, which
    // its report brings in.
    const auto load = [this](Parameter parameter, void (DynamicsWindow::*set)(double, bool)) {
        mValues[parameter]->restore([this, set](float stored) { (this->*set)(stored, true); });
    };
    load(Gain, &DynamicsWindow::setCompressGain);
    if (const std::optional<bool> on = storedFlag(switchKey).read())
        setStateSwitch(*on, true);
    // An automatic gain that the workspace holds no flag of stays on where it was, and what it works out is not sent.
    if (automatic)
        setCompressGainAuto(*automatic, true);
    else if (keptAutomatic)
        applyGainAuto(true);
    load(Threshold, &DynamicsWindow::setCompressThreshold);
    load(Attack, &DynamicsWindow::setCompressAttack);
    load(Ratio, &DynamicsWindow::setCompressRatio);
    load(Release, &DynamicsWindow::setCompressRelease);
    load(Mix, &DynamicsWindow::setCompressMix);
    updateData();
}

void DynamicsWindow::layOutContent(const QRect& area) {
    const int height = centralWidget()->height();
    const double u = area.width() / 520.0;
    const double v = area.height() / 295.0;
    const int captionHeight = int(0.046 * height);
    const int captionSize = GlobalFont::getSuitablePointSize(baseFont(), captionHeight);
    const QFont valueFont =
        Styling::withPointSize(baseFont(), GlobalFont::getSuitablePointSize(baseFont(), int(0.03 * height)));

    mDisplay->place({int(30 * u), area.top(), int(300 * u), int(270 * v)}, height, valueFont);

    constexpr double firstColumn = 348;
    constexpr double columnPitch = 86;
    constexpr double columnWidth = 66;
    constexpr double rowPitch = 89;
    constexpr double dialHeight = 62;
    for (int parameter = 0; parameter < ParameterCount; ++parameter) {
        const double x = (firstColumn + dialTable[parameter].column * columnPitch) * u;
        const double y = area.top() + dialTable[parameter].row * rowPitch * v;
        StripGrid::place(mLabels[parameter], x - (columnPitch - columnWidth) / 2 * u, y, columnPitch * u,
                         captionHeight);
        StripGrid::place(mDials[parameter], x, y + captionHeight + 2 * v, columnWidth * u, dialHeight * v);
        Styling::setFont(mLabels[parameter], Styling::withPointSize(baseFont(), captionSize));
        mDials[parameter]->setFont(valueFont);
    }

    constexpr double autoWidth = 46;
    QFont autoFont = baseFont();
    autoFont.setPointSizeF(captionSize - 0.5);
    Styling::setFont(mAuto, autoFont);
    StripGrid::place(mAuto, (firstColumn + (columnWidth - autoWidth) / 2) * u, area.top() + 263 * v, autoWidth * u,
                     20 * v);
}
