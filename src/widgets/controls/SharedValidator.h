#pragma once

class QString;
class QValidator;

/// The one validator for a pattern. A window has dozens of equal editors, and each pattern is compiled only once.
const QValidator* sharedValidator(const QString& pattern);
