#pragma once

#include "WorkspaceSubject.h"

#include <QValidator>

/// Refuses the characters that a workspace's name cannot hold.
class WorkspaceNameValidator : public QValidator {
public:
    // However large its editor is, a name may be this wide in this size.
    static constexpr int limitPointSize = 9;
    static constexpr int limitWidth = 127;

    using QValidator::QValidator;

    State validate(QString& name, int&) const override {
        return name.isEmpty() ? Intermediate : WorkspaceSubject::isValidName(name) ? Acceptable : Invalid;
    }
};
