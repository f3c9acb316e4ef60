#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class SoloStrip;

/// Counts the solos of a field's strips, which all read the count, and tells them when the first begins and when
/// the last ends.
///
/// The count is the number of SOLOs that read on in the strips that the field shows. A load takes it from the strips'
/// own flags in the workspace, never from a count stored beside them, which a hand edit or an unreadable flag can
/// leave out of step; from then on each solo that begins or ends moves it.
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

    /// Counts the SOLOs that the workspace holds for a state of the field, a mix or none, in the strips that the field
    /// shows now. The strips are not told: they look at the count when they load.
    void recount(const QString& mix);

    /// The key under which the count is written in its field's group, for those who read the file. The program reads
    /// it nowhere.
    static QString key(const QString& prefix) { return prefix + "SoloState"; }

signals:
    /// After each solo that began or ended.
    void counted();

private:
    void add(SoloStrip* strip);
    void in_widgetList_attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

    QList<QPointer<SoloStrip>> mStrips;
    int mCount = 0;
};
