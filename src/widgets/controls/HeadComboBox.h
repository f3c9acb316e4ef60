#pragma once

#include <QComboBox>

/// What the combo boxes of the head bar share: a frame that appears under the pointer, a font fitted to the height,
/// and deafness to the wheel.
class HeadComboBox : public QComboBox {
    Q_OBJECT
public:
    /// The object name, which stands first in every report.
    HeadComboBox& setName(const QString& name);
    HeadComboBox& setFont(const QFont& font);

    void showPopup() override;
    void hidePopup() override;

signals:
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

protected:
    /// The further rules are added to the common style sheet.
    HeadComboBox(const QString& furtherRules, QWidget* parent);

    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    void report(const QString& attribute, const QString& value);
    QFont fittedFont() const;

private:
    QString mFurtherRules;
    QFont mFont;
};
