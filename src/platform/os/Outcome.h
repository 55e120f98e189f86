#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace os {

/// Success, or a failure with the words to tell the user.
class [[nodiscard]] Outcome {
public:
    Outcome() = default;

    static Outcome failure(QString message) {
        Outcome outcome;
        outcome.message_ = std::move(message);
        return outcome;
    }

    /// What failed, on which file or program, and why.
    static Outcome failure(const QString& what, const QString& subject, const QString& reason) {
        return failure(what + "：" + subject + '\n' + reason);
    }

    explicit operator bool() const { return !message_; }
    QString message() const { return message_.value_or(QString()); }

    /// Takes in the outcome of a further step, so that every failure is told.
    void include(const Outcome& step) {
        if (!step)
            message_ = message_ ? *message_ + '\n' + step.message() : step.message();
    }

private:
    std::optional<QString> message_;
};

/// A value, or the failure that stands in its place.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Outcome failure) : outcome_(std::move(failure)) {}

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return value_.value(); }
    const T& operator*() const { return value_.value(); }
    T* operator->() { return &value_.value(); }
    const T* operator->() const { return &value_.value(); }
    const Outcome& outcome() const { return outcome_; }

private:
    std::optional<T> value_;
    Outcome outcome_;
};

} // namespace os
