#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class SoloStrip;
class WorkspaceObserver;

/// Counts the solos of a field's strips, which all read the count, and tells them when the first begins and when
/// the last ends.
class SoloCounter : public QObject {
    Q_OBJECT

public:
    template <typename Strip>
    void watch(const QList<Strip*>& strips) {
        mStrips.clear();
        for (Strip* strip : strips)
            add(strip);
    }

    int count() const { return mCount; }

    /// The strips are not told: they look at the count when they load.
    void setCount(int count) { mCount = count; }

    /// The key of a count in its field's group, and what is stored there.
    static QString key(const QString& prefix) { return prefix + "SoloState"; }
    static int stored(const WorkspaceObserver& field, const QString& prefix);

signals:
    /// After each solo that began or ended.
    void counted();

private:
    void add(SoloStrip* strip);
    void in_widgetList_attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

    QList<QPointer<SoloStrip>> mStrips;
    int mCount = 0;
};
