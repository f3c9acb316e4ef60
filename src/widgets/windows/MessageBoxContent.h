#pragma once

#include "Captions.h"
#include "Theme.h"

#include <QHash>
#include <QWidget>

class QLabel;

/// What a message box holds: texts and controls placed in per cent of its size, over a row of one or two answers.
/// Answers are reported as attribute triples with an empty object name.
class MessageBoxContent : public QWidget {
    Q_OBJECT
public:
    void setFont(const QFont& font);

    /// "English" or "Chinese"; anything else changes nothing.
    void setLanguage(const QString& language);

    /// How many times as tall as a box of its kind it wants to be; see addRoom().
    qreal tallness() const { return 1 + mRoom / 100; }

signals:
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

protected:
    /// Texts of one role share one size: the largest at which all of them fit.
    enum class Role { Heading, Body, Value, Note, Button };

    struct Answer {
        Bilingual text;
        QString key;
        QColor fill = Theme::buttonOff;
    };

    static constexpr Bilingual cancelText{"Cancel", "取消"};
    static constexpr Bilingual okText{"Ok", "确定"};

    explicit MessageBoxContent(QWidget* parent);

    void place(QWidget* widget, Role role, const QRectF& percent);
    /// Room for more lines above the answers, in per cent of the box's usual height. Places and line heights stay in
    /// per cent of that height, so the texts keep their size and the answers move down by the room.
    void addRoom(qreal percent) { mRoom += percent; }
    QLabel* addLabel(Role role, const QRectF& percent, const Bilingual& text = {},
                     Qt::Alignment alignment = Qt::AlignHCenter);

    static void setColour(QLabel* label, const QColor& colour);

    /// The buttons are named "button" and their key.
    void addAnswers(const Answer& left, const Answer& right);
    /// One answer, in the middle: for a notice.
    void addAnswer(const Answer& only);

    /// What a click on an answer does; by default it reports the key with "1".
    virtual void answer(const QString& key);

    /// Shows a text that is only known at run time; it shrinks, and in the end is elided, to fit.
    void showText(QLabel* label, const QString& text);

    void resizeEvent(QResizeEvent* event) override;

    Captions mCaptions;

private:
    struct Item {
        QWidget* widget;
        Role role;
        QRectF percent;
        bool belowRoom = false; ///< an answer, which the room pushes down
    };

    void addAnswer(const Answer& choice, const QRectF& percent);
    void layOut();
    void fitTexts(Role role);

    QList<Item> mItems;
    QHash<QLabel*, QString> mFullTexts;
    QFont mFont;
    qreal mRoom = 0;
};
