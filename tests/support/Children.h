#pragma once

#include <QAbstractButton>
#include <QTest>

/// The named parts of a composite widget. A missing one ends the test with its name instead of a crash.
namespace Children {

template <typename Child = QWidget>
Child* named(const QWidget& parent, const QString& name) {
    auto* child = parent.findChild<Child*>(name);
    if (!child)
        qFatal("There is no child named %s", qPrintable(name));
    return child;
}

inline void click(const QWidget& parent, const QString& name) {
    QTest::mouseClick(named(parent, name), Qt::LeftButton);
}

inline bool isChecked(const QWidget& parent, const QString& name) {
    return named<QAbstractButton>(parent, name)->isChecked();
}

/// What labels, buttons and drop-downs show, joined by "|".
inline QString texts(const QWidget& parent, const QStringList& names) {
    QStringList shown;
    for (const QString& name : names) {
        const QWidget* child = named(parent, name);
        shown.append(child->property(child->inherits("QComboBox") ? "currentText" : "text").toString());
    }
    return shown.join('|');
}

} // namespace Children
