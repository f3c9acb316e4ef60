#pragma once

#include <QString>

/// The programs that the system starts when this user logs in.
class LoginItems {
public:
    virtual ~LoginItems() = default;

    /// Replaces an item of the same name.
    virtual bool add(const QString& name, const QString& program) = 0;

    /// True when no such item is left.
    virtual bool remove(const QString& name) = 0;
};
