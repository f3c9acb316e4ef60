#pragma once

#include "MessageBoxContent.h"

#include <limits>

class QLineEdit;

/// Asks for a workspace file to import and a name for it. Answers "Cancel", or "Import" with "<path>@<name>".
class MessageBoxWidget7 : public MessageBoxContent {
    Q_OBJECT
public:
    explicit MessageBoxWidget7(QWidget* parent = nullptr);

    /// The extension, without its dot, that the file has to have.
    void setFileFilter(const QString& extension) { mExtension = extension; }

    /// Names are cut to what fits into this many pixels in this font.
    void setNameLenthLimit(const QFont& font, int width);

    void setNotice(const QString& notice);

    /// The two halves of the "Import" value, which cannot be split again when either holds an "@".
    QString path() const;
    QString name() const;

protected:
    void answer(const QString& key) override;

private:
    QLineEdit* addLine(const char* objectName, const Bilingual& caption, qreal top, qreal width);
    void browse();
    void checkPath();
    void cutName();

    QLineEdit* mPath;
    QLineEdit* mName;
    QLabel* mNotice;
    QString mExtension;
    QString mCheckedPath;
    QFont mLimitFont;
    int mLimitWidth = std::numeric_limits<int>::max();
};
