#pragma once

#include "platform/os/Outcome.h"

#include <QByteArray>

#include <cstdint>
#include <span>
#include <vector>

namespace common {

/// One saved address: a line of text with fixed columns, counted in characters.
///
///     1            2-6            7              8-22       23-
///     visit digit  visit counter  category code  site name  address
///
/// It keeps the bytes of its line and decodes a field only when asked. Any line makes a record, a damaged one too.
class Record {
public:
    static constexpr int longestSiteName = 15;

    explicit Record(const QByteArray& line) : Record(line, line) {}
    /// `line` lies within `file`. The records of a file share its bytes, which keeps a long file quick to open.
    Record(QByteArray file, QByteArrayView line);

    /// A record that was never visited. Fails on a text that the line cannot hold.
    static os::Result<Record> create(char category, const QString& siteName, const QString& address);
    /// This record's visits and category with another name and address.
    os::Result<Record> edited(const QString& siteName, const QString& address) const;

    QByteArrayView line() const { return line_; }

    /// NUL when the line is too short to have one.
    char category() const { return categoryAt_ < line_.size() ? line_[categoryAt_] : '\0'; }
    void setCategory(char code) { overwrite(categoryAt_, {&code, 1}); }

    bool holdsAddress() const { return addressAt_ < line_.size(); }
    QString siteName() const;
    QString address() const;

    /// 0 for a damaged record.
    int visits() const;
    /// False when nothing was counted: the record is damaged, or its counter has run out.
    bool countVisit();

private:
    friend class HasAddress;

    struct Counter {
        int digit;
        int remaining;
    };

    static os::Result<Record> compose(QByteArrayView head, const QString& siteName, const QString& address);
    std::optional<Counter> counter() const;
    QByteArrayView addressBytes() const;
    void overwrite(qsizetype at, QByteArrayView bytes);

    /// Keeps the bytes of `line_` alive. It is never written to.
    QByteArray storage_;
    QByteArrayView line_;
    // Where the fields begin, in bytes.
    std::uint8_t categoryAt_;
    std::uint8_t siteNameAt_;
    std::uint8_t addressAt_;
};

/// Whether a record holds a given address: exactly, but for blanks at the ends. It decodes no record, so a search
/// through a long file stays quick.
class HasAddress {
public:
    explicit HasAddress(const QString& address);
    bool operator()(const Record& record) const;

private:
    QString address_;
    std::optional<QByteArray> bytes_;
};

/// `lines` lie within `file`.
std::vector<Record> readRecords(const QByteArray& file, std::span<const QByteArrayView> lines);
/// Appends one line a record.
void writeRecords(QByteArray& content, std::span<const Record> records);

/// The address `entered` as it is stored: without the blanks before it, and with "http://" in front unless it begins
/// with a scheme that we know. Empty when there is nothing but blanks.
QString withScheme(const QString& entered);

} // namespace common
