/*
 * Keeps one table of validators for the whole process and fills it on demand; the application
 * object owns them.
 */
#include "SharedValidator.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QRegularExpressionValidator>

const QValidator* sharedValidator(const QString& pattern) {
    static QHash<QString, QPointer<QValidator>> validators;
    QPointer<QValidator>& validator = validators[pattern];
    // A null entry means a new pattern, which operator[] has just inserted, or a validator since
    // deleted.
    if (!validator)
        validator = new QRegularExpressionValidator(QRegularExpression(pattern), QCoreApplication::instance());
    return validator;
}
