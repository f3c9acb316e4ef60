#pragma once

#include "AppSettingsObserver.h"
#include "Captions.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

/// A page of the settings window: a column of equally tall rows, whose children the subclass places.
class SettingsPage : public QWidget, public AppSettingsObserver {
    Q_OBJECT
public:
    /// Names the object, which is also the sender in its triples.
    SettingsPage& setName(const QString& name);

    /// The font from which the fitted one is derived.
    SettingsPage& setFont(const QFont& font);

    /// The number of rows, hidden ones included.
    int itemCount() const { return static_cast<int>(mRows.size()); }

    /// "English" or "Chinese"; anything else changes no text.
    virtual void changeLanguage(const QString& language);

    void AppSettingsChanged(const QString& objectName, const QString& attribute, const QString& value) override;

signals:
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

protected:
    /// The shares of the page's height above the rows, of the rows, and below them.
    struct Bands {
        int above;
        int rows;
        int below;
    };

    /// What all rows are laid out by, in pixels.
    struct RowMetrics {
        int width;
        int height;
        int inset; ///< above and below a row's children
        int gap;   ///< between them
        QFont font;

        int innerHeight() const { return height - 2 * inset; }

        /// The place of a child that reaches from `left` up to, but not including, `right`.
        QRect span(int left, int right) const { return {left, inset, right - left, innerHeight()}; }
    };

    SettingsPage(const Bands& bands, const QString& name, QWidget* parent);

    /// Appends the row "widget<n>" and returns its caption, "label<n>".
    QLabel* addRow(const Bilingual& caption);

    /// Makes a widget a child of the last row, named by the prefix and that row's number.
    template <typename Widget>
    Widget* addToRow(Widget* widget, const QString& prefix) {
        widget->setParent(mRows.last());
        widget->setObjectName(prefix + QString::number(itemCount()));
        return widget;
    }

    /// Takes all rows but the first out of sight, and leaves that one a fifth of the column.
    void showFirstRowOnly();

    virtual void layOutRows(const RowMetrics& metrics) = 0;

    /// The height that the text size follows.
    virtual int visibleHeight() const { return height(); }

    const QFont& pageFont() const { return mFont; }

    void announce(const QString& attribute, const QString& value) {
        emit attributeChanged(objectName(), attribute, value);
    }

    void resizeEvent(QResizeEvent* event) override;

    /// The texts that follow the language.
    Captions mCaptions;

private:
    QVBoxLayout* mColumn;
    QList<QWidget*> mRows;
    QFont mFont;
};
