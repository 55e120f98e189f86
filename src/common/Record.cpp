#include "common/Record.h"

#include "common/TextLines.h"
#include "platform/os/CodePage.h"

#include <algorithm>

namespace common {
namespace {

constexpr int counterColumns = 6;
constexpr int visitsPerDigit = 32767;
/// What a blank in the first column stands for.
constexpr int blankDigit = -1;

std::uint8_t skipCharacters(QByteArrayView line, qsizetype at, int count) {
    for (; count > 0 && at < line.size(); --count)
        at += os::gbkCharacterSize(line, at);
    return static_cast<std::uint8_t>(at);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

Record::Record(QByteArray file, QByteArrayView line)
    : storage_(std::move(file)), line_(line), categoryAt_(skipCharacters(line_, 0, counterColumns)),
      siteNameAt_(skipCharacters(line_, categoryAt_, 1)),
      addressAt_(skipCharacters(line_, siteNameAt_, longestSiteName)) {}

os::Result<Record> Record::compose(QByteArrayView head, const QString& siteName, const QString& address) {
    if (siteName.size() > longestSiteName)
        return os::Outcome::failure("网名内容的字符数不能超过15！");
    const auto entry = encodeLine(siteName.leftJustified(longestSiteName) + address);
    if (!entry)
        return entry.outcome();
    return Record(head.toByteArray() + *entry);
}

os::Result<Record> Record::create(char category, const QString& siteName, const QString& address) {
    return compose(QByteArray("932767") + category, siteName, address);
}

os::Result<Record> Record::edited(const QString& siteName, const QString& address) const {
    return compose(line_.first(siteNameAt_), siteName, address);
}

QString Record::siteName() const {
    return os::decodeGbk(trimBlanks(line_.sliced(siteNameAt_, addressAt_ - siteNameAt_)));
}

QByteArrayView Record::addressBytes() const {
    return trimBlanks(line_.sliced(addressAt_));
}

QString Record::address() const {
    return os::decodeGbk(addressBytes());
}

std::optional<Record::Counter> Record::counter() const {
    if (!holdsAddress())
        return std::nullopt;
    const char digit = line_[0];
    const QByteArray digits = line_.sliced(1, counterColumns - 1).toByteArray();
    if ((digit != ' ' && !isDigit(digit)) || !std::ranges::all_of(digits, isDigit) || digits.toInt() > visitsPerDigit)
        return std::nullopt;
    return Counter{digit == ' ' ? blankDigit : digit - '0', digits.toInt()};
}

int Record::visits() const {
    const auto now = counter();
    return now ? (10 - now->digit) * visitsPerDigit - now->remaining : 0;
}

bool Record::countVisit() {
    auto next = counter();
    if (!next || (next->remaining == 0 && next->digit == blankDigit))
        return false;
    // A wrap counts one visit too many. The files in use are counted that way, so it stays.
    if (next->remaining == 0)
        *next = {next->digit - 1, visitsPerDigit - 1};
    --next->remaining;

    const char digit = next->digit == blankDigit ? ' ' : static_cast<char>('0' + next->digit);
    overwrite(0, digit + QByteArray::number(next->remaining).rightJustified(5, '0'));
    return true;
}

void Record::overwrite(qsizetype at, QByteArrayView bytes) {
    *this = Record(line_.toByteArray().replace(at, bytes.size(), bytes));
}

HasAddress::HasAddress(const QString& address) : address_(trimBlanks(address)), bytes_(os::encodeGbk(address_)) {}

bool HasAddress::operator()(const Record& record) const {
    // An address with damaged bytes does not encode again, and is known by the text it shows as.
    return record.holdsAddress() && (bytes_ ? record.addressBytes() == *bytes_ : record.address() == address_);
}

std::vector<Record> readRecords(const QByteArray& file, std::span<const QByteArrayView> lines) {
    std::vector<Record> records;
    records.reserve(lines.size());
    for (const QByteArrayView line : lines)
        records.emplace_back(file, line);
    return records;
}

void writeRecords(QByteArray& content, std::span<const Record> records) {
    const qsizetype start = content.size();
    qsizetype size = start;
    for (const Record& record : records)
        size += record.line().size() + lineEnd.size();
    content.resize(size);

    char* next = content.data() + start;
    for (const Record& record : records) {
        next = std::ranges::copy(record.line(), next).out;
        next = std::ranges::copy(lineEnd, next).out;
    }
}

QString withScheme(const QString& entered) {
    const auto start = std::ranges::find_if_not(entered, [](QChar c) { return c.isSpace(); });
    if (start == entered.end())
        return {};
    const QString address = entered.sliced(start - entered.begin());
    for (const char* scheme : {"http://", "https://", "ftp://", "mms://"})
        if (address.startsWith(scheme, Qt::CaseInsensitive))
            return address;
    return "http://" + address;
}

} // namespace common
