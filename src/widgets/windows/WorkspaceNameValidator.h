#pragma once

#include "GlobalFont.h"
#include "WorkspaceSubject.h"

#include <QValidator>

/// Refuses the characters that a workspace's name cannot hold.
class WorkspaceNameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& name, int&) const override {
        return name.isEmpty() ? Intermediate : WorkspaceSubject::isValidName(name) ? Acceptable : Invalid;
    }

    /// The name without the characters that go beyond a width.
    static QString cutToWidth(QString name, const QFont& font, int width) {
        while (!name.isEmpty() && !GlobalFont::isSuitable(font, name, width))
            name.chop(name.back().isLowSurrogate() ? 2 : 1);
        return name;
    }
};
