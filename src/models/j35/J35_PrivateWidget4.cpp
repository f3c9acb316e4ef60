/*
 * Builds a settings tree from a constant table of rows, then names and sizes it in separate
 * passes. The constructor makes one item per table row and keeps it in mRows at the same index,
 * which lets the later passes look up a row's text and kind by position. AppSettingsChanged()
 * fills in the texts for a language, and applySizes() recomputes all measures after each resize or
 * change of font. The output menu follows the same scheme, with its actions in the order of
 * outputOptions.
 */
#include "J35_PrivateWidget4.h"

#include "ComboBoxS1M3.h"
#include "Language.h"
#include "Styling.h"

#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include <iterator>

namespace {

constexpr int column = 0;
constexpr double iconShare = 0.55;

// Decides which control addRow() creates and how sizeControl() measures it. Group and Plain share
// a creation call and differ in the flag passed to it; Plain is also the one kind whose size is
// left alone.
enum class Kind { Group, Choice, Switch, OutputMenu, Plain };

/// A row with an icon stands at the top level; one without belongs to the group above it.
struct Row {
    Kind kind;
    Bilingual text;
    const char* icon = nullptr;
};

// The order is the structure: a row without an icon is hung under the last top-level row before
// it, so "Output Select" belongs to "Output Setting". The first row therefore needs an icon. A
// Choice can stand at either level, as "Device Language" shows.
constexpr Row rows[] = {
    {Kind::Group, {"Display", "显示"}, ":/Icon/show.png"},
    {Kind::Choice, {"Luminance", "亮度"}},
    {Kind::Choice, {"VU Style", "VU样式"}},
    {Kind::Group, {"Output Setting", "输出设置"}, ":/Icon/outSetting.png"},
    {Kind::Choice, {"Output Select", "输出选择"}},
    {Kind::OutputMenu, {"Output Option", "输出选项"}},
    {Kind::Group, {"Advance", "高级"}, ":/Icon/advance.png"},
    {Kind::Switch, {"Automatic Power", "自动开关机"}},
    {Kind::Choice, {"Volume Memory Method", "音量记忆方式"}},
    {Kind::Choice, {"PEQ Memory Method", "PEQ记忆方式"}},
    {Kind::Choice, {"Rotation DoubleClick Function", "旋转双击功能"}},
    {Kind::Choice, {"Long Press the Up Button Function", "长按上按键功能"}},
    {Kind::Choice, {"Long Press the Down Button Function", "长按下按键功能"}},
    {Kind::Choice, {"Device Language", "设备语言"}, ":/Icon/deviceLang.png"},
    {Kind::Plain, {"Factory Reset", "恢复出厂"}, ":/Icon/factoryReset.png"},
};

/// What every combo box offers, in either language.
constexpr const char* choices[] = {"111", "22222", "3333333"};
// Used both to create the entries of a combo box and to fill them, so the two stay in step when
// choices grows.
constexpr int choiceCount = std::size(choices);

struct OutputOption {
    const char* objectName;
    Bilingual text;
};

// The index here is also the action's index in the menu, by which AppSettingsChanged() finds its
// text.
constexpr OutputOption outputOptions[] = {
    {"actionAll", {"All", "全部"}},
    {"actionLine", {"Line", "线路"}},
    {"actionHeadphone6_35", {"Headphone6_35", "耳放6.35"}},
    {"actionHeadphone3_5", {"Headphone3_5", "耳放3.5"}},
    {"actionHeadphoneAll", {"HeadphoneAll", "耳放全部"}},
    {"actionLineHeadphone3_5", {"LineHeadphone3_5", "线路+耳放3.5"}},
    {"actionLineHeadphone6_35", {"LineHeadphone6_35", "线路+耳放6.35"}},
};

constexpr auto menuSheet =
    "QMenu { background-color: #2b2b2b; border: 1px solid #444; padding: 0px 10px 0px 10px; }"
    "QMenu::item { padding: 8px 0px 8px 6px; color: rgb(166, 166, 166); }"
    "QMenu::indicator { image: url(:/Icon/BtnCheckOff.png); width: 16px; height: 16px; background: transparent; }"
    "QMenu::indicator:checked { image: url(:/Icon/BtnCheckOn.png); }";

/// The page is drawn for 440 x 244, and these are its measures at any other size.
struct Measures {
    // The width drives only the indent; all else follows the height. A page of 880 x 488 gives
    // indent 80, text 18, topRow 64, childRow 52, icon 28 (from 28.6) and switchHeight 39. Members
    // are initialised in the order of their declaration, so childRow must stay declared ahead of
    // icon and switchHeight, which are computed from it.
    explicit Measures(QSize page)
        : indent(int(page.width() / 440.0 * 40)), text(int(page.height() / 244.0 * 9)),
          topRow(int(page.height() / 244.0 * 32)), childRow(int(page.height() / 244.0 * 26)),
          icon(int(iconShare * childRow)), switchHeight(int(childRow * 0.75)) {}

    int indent;
    int text;
    int topRow;
    int childRow;
    int icon;
    int switchHeight;
};

QString treeSheet(const Measures& measures) {
    return QString("QTreeWidget { padding-top: %2px; padding-bottom: %2px; color: white; outline: none;"
                   " background: transparent; border: none; }"
                   "QTreeWidget::item { padding-right: %1px; background: transparent; border: none; }"
                   "QTreeView::branch:has-children { image: none; }")
        .arg(measures.indent)
        .arg(measures.text);
}

// A row height of 26 gives a bar 13 wide with 6 of it as padding on the right, which leaves 7 for
// the handle. The radius of 3 is about half of that and rounds the handle's ends; the handle never
// gets shorter than one row.
QString scrollBarSheet(int rowHeight) {
    return QString("QScrollBar:vertical { background: transparent; width: %1px; margin: 0; padding-right: %2px; }"
                   "QScrollBar::handle:vertical { background: rgb(68, 68, 68); border-radius: %3px; min-height: %4px; }"
                   "QScrollBar::handle:vertical:hover { background: rgb(90, 90, 90); }"
                   "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {"
                   " height: 0px; border: none; background: none; }"
                   "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
        .arg(rowHeight / 2)
        .arg(rowHeight / 4)
        .arg(rowHeight / 8)
        .arg(rowHeight);
}

QTreeWidgetItem* addRow(CustomTreeWidget& tree, const Row& row, QTreeWidgetItem* parent) {
    switch (row.kind) {
    case Kind::Choice:
        return tree.addComboBoxItem(parent, row.icon, column, choiceCount);
    case Kind::Switch:
        return tree.addSwitchButtonItem(parent, row.icon, column);
    case Kind::OutputMenu:
        return tree.addIndicatorItem(parent, row.icon, column, true);
    // Group and Plain both end here. They are added at the top level and parent is not used, so in
    // the table they need an icon.
    default:
        return tree.addTopLevelItem(row.icon, column, row.kind == Kind::Group);
    }
}

void sizeControl(const QTreeWidgetItem* item, Kind kind, const Measures& measures, const QFont& font) {
    // The control found in the cell decides, not the kind: a null result means that the row has no
    // such combo box, and the button rules below apply.
    if (auto* box = CustomTreeWidget::controlOf<ComboBoxS1M3>(item, column)) {
        box->setFixedHeight(measures.childRow);
        box->setFont(font).setIndicatorWHRatio(iconShare);
        return;
    }
    auto* button = CustomTreeWidget::controlOf<QPushButton>(item, column);
    if (kind == Kind::Switch) {
        // Twice as wide as high: a child row of 26 gives a switch of 38 by 19.
        button->setFixedSize(2 * measures.switchHeight, measures.switchHeight);
    } else if (kind != Kind::Plain) {
        button->setFixedSize(measures.icon, measures.icon);
        button->setIconSize(button->size());
    }
}

} // namespace

J35_PrivateWidget4::J35_PrivateWidget4(QWidget* parent, const QString& name)
    : CustomTreeWidget(parent), AppSettingsObserver(name) {
    setHeaderHidden(true);
    setVerticalScrollMode(ScrollPerPixel);
    for (const Row& row : rows) {
        // The last top-level item is the parent of a row without an icon, so items must be added
        // in the table's order.
        mRows.append(addRow(*this, row, row.icon ? nullptr : topLevelItem(topLevelItemCount() - 1)));
        if (row.kind == Kind::OutputMenu)
            addOutputMenu(controlOf<QPushButton>(mRows.last(), column));
    }
}

J35_PrivateWidget4& J35_PrivateWidget4::setName(const QString& name) {
    setObjectName(name);
    setObserverName(name);
    return *this;
}

// Family and weight come from the caller, but applySizes() replaces the size by one that fits the
// page's height.
J35_PrivateWidget4& J35_PrivateWidget4::setFont(const QFont& font) {
    mFont = font;
    applySizes();
    return *this;
}

void J35_PrivateWidget4::AppSettingsChanged(const QString& /*objectName*/, const QString& attribute,
                                            const QString& value) {
    const std::optional<Language> language = languageNamed(value);
    if (attribute != u"Language" || !language)
        return;

    // mRows and rows are walked with one index, which holds because the constructor appends
    // exactly one item per row.
    for (qsizetype row = 0; row < mRows.size(); ++row) {
        mRows[row]->setText(column, rows[row].text.in(*language));
        // Null for a row without a combo box, and the loop over the entries then ends before its
        // first step.
        auto* box = controlOf<QComboBox>(mRows[row], column);
        for (int entry = 0; box && entry < choiceCount; ++entry)
            box->setItemText(entry, choices[entry]);
    }
    // Relies on the table having an OutputMenu row, since mMenuOutput is created only for that.
    const QList<QAction*> options = mMenuOutput->actions();
    for (qsizetype option = 0; option < options.size(); ++option)
        options[option]->setText(outputOptions[option].text.in(*language));
}

void J35_PrivateWidget4::resizeEvent(QResizeEvent* event) {
    CustomTreeWidget::resizeEvent(event);
    applySizes();
}

// The page owns the menu. Its actions start without text and get it from AppSettingsChanged().
// They are checkable but not grouped, so several can be checked at once.
void J35_PrivateWidget4::addOutputMenu(QPushButton* opener) {
    mMenuOutput = new QMenu(this);
    mMenuOutput->setStyleSheet(menuSheet);
    for (const OutputOption& option : outputOptions) {
        QAction* action = mMenuOutput->addAction(QString());
        action->setObjectName(option.objectName);
        action->setCheckable(true);
    }
    // popup() returns at once instead of waiting for a choice. The menu opens with its corner at
    // the button's lower left, converted to screen coordinates.
    connect(opener, &QPushButton::clicked, this,
            [this, opener] { mMenuOutput->popup(opener->mapToGlobal(opener->rect().bottomLeft())); });
}

void J35_PrivateWidget4::applySizes() {
    const Measures measures(size());
    // A font can't have a pixel size of 0, which is what a page less than 28 pixels high works out
    // to: 27 / 244 * 9 is just under 1. The font then keeps its former size.
    if (measures.text > 0)
        mFont.setPixelSize(measures.text);

    Styling::setStyleSheet(this, treeSheet(measures));
    Styling::setStyleSheet(verticalScrollBar(), scrollBarSheet(measures.childRow));
    setIndentation(measures.indent);
    setIconSize({measures.icon, measures.icon});
    for (qsizetype row = 0; row < mRows.size(); ++row) {
        QTreeWidgetItem* item = mRows[row];
        // An item with a parent gets the lower child row: 26 against 32 on a page 244 high.
        item->setSizeHint(column, {0, item->parent() ? measures.childRow : measures.topRow});
        item->setFont(column, mFont);
        sizeControl(item, rows[row].kind, measures, mFont);
    }
    // Lays the rows out again at once, after all hints, fonts and control sizes have been set.
    doItemsLayout();
}
