#pragma once

#include "EqWidgetItemData.h"

#include <QList>
#include <QWidget>

class EqWidgetIem;
class QLabel;
class QScrollArea;

/// The equaliser's band editor: the row captions, and beside them a scrolling row of band columns.
class EqualizerControllerS1M1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int maximumBands = 32;

    explicit EqualizerControllerS1M1(QWidget* parent = nullptr);

    /// Triples are named by this, "@" and the band's number.
    EqualizerControllerS1M1& setName(const QString& name);
    /// Goes to the columns that are added from now on.
    EqualizerControllerS1M1& setFont(const QFont& font);
    EqualizerControllerS1M1& setLanguage(const QString& language);

    /// Lays everything out in the present size, with columns of the factor times the minimum width.
    /// Neither a resize nor a new count of bands does that.
    EqualizerControllerS1M1& setSizeFactor(double factor);
    EqualizerControllerS1M1& setItemStretch(double factor);
    EqualizerControllerS1M1& setItemMinimumWidth(int width);

    EqualizerControllerS1M1& setItemCount(int count);
    void addItem();
    /// A position that no column has means the last.
    void removeItem(int position);
    void removeAllItems();
    void updateItemIndices();

    /// Silently sets one field of one band, which counts from 1.
    void setEqualizerData(const QString& band, const QString& key, const QString& value);
    /// Silently sets all bands. Those beyond the list's end are reset and switched off.
    void setEqualizerData(const QList<EqWidgetItemData>& bands);
    QList<EqWidgetItemData> getEqualizerData() const;
    /// Sends every field of every band, but those that the mask of the band's place holds back.
    void emitAllItemDatas(const QList<quint8>& withheld = {});

signals:
    /// The user has acted on a band. The triples of the fields that changed follow.
    void itemDataChanged(const QString& index, const EqWidgetItemData& data);
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);
    void ItemCountChanged(int count);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOutCaptions();
    void layOutColumns();
    void emitAttributes(int index, const EqWidgetItemData& band, quint8 mask);

    QFont mFont;
    double mSizeFactor = 1;
    int mItemMinimumWidth = 54;
    QScrollArea* mScrollArea;
    QWidget* mContent;
    QList<QLabel*> mCaptions;
    QList<EqWidgetIem*> mColumns;
};
