#pragma once

#include <QHash>
#include <QString>

// How values are written in an attribute triple.
inline QString flagText(bool flag) {
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

/// Six significant digits: "26", "-9.5".
inline QString numberText(double number) {
    return QString::number(number == 0 ? 0 : number, 'g', 6);
}

/// What the device is believed to hold: for each attribute, the text last sent to it or reported by it.
/// An attribute of which nothing is known reads as the empty text, which is therefore never news.
class LastSent {
public:
    QString text(const QString& attribute) const { return mTexts.value(attribute); }

    /// Records the text and returns whether it differs from the one before.
    bool record(const QString& attribute, const QString& text) {
        QString& known = mTexts[attribute];
        if (known == text)
            return false;
        known = text;
        return true;
    }

    void forget(const QString& attribute) { mTexts.remove(attribute); }
    void forgetAll() { mTexts.clear(); }

private:
    QHash<QString, QString> mTexts;
};
