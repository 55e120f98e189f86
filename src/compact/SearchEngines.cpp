/*
 * Turns an engine label and a keyword into addresses ready to open. The table of engines holds
 * patterns with keys; a search finds its row, puts the percent-encoded keyword between the two
 * texts and has Hosts replace the keys. The labels come from the same table, so what they offer is
 * what a search finds.
 */
#include "compact/SearchEngines.h"

#include <QUrl>

namespace compact {
namespace {

/// The texts around the keyword. "{Key}" stands for a value of Hosts.ini.
struct Query {
    QString before;
    QString after = {};
};

struct Engine {
    QString label;
    Query query;
    /// Sent as well, where its hosts are set.
    std::optional<Query> secondQuery = {};
};

// The inner address is percent-encoded already, but its braces are plain so that fillIn still
// finds {SearchPortal}.
Query gatewayQuery(const QString& partnerNumber) {
    return {"http://{SearchGateway}:81/process4.jsp?ID=kovrel&NO=" + partnerNumber +
            "&searchurl=http%3A%2F%2F{SearchPortal}%2Fpsearch.php&q="};
}

std::vector<Engine> engines() {
    return {
        {"网易搜索", gatewayQuery("19919")},
        {"百度搜索", {"http://{Baidu}/s?tn=kovrel&ct=&lm=&z=&rn=&word=", "&_si.x=16&_si.y=5"}},
        {"3721搜索",
         {"http://{Search3721}/search_result.htm?name=", "&oid=1722799361&e={Token3721}&pid=J_tahwms_484679&fw=union"}},
        {"新浪搜索", {"http://{Sina}/cgi-bin/search/searchpfp.cgi?_pid=48724&_searchkey=", "&fromlianmeng"}},
        {"Google", {"http://{Google}/search?hl=zh-CN&q=", "&btnG=Google%E6%90%9C%E7%B4%A2&lr="}, gatewayQuery("0")},
    };
}

os::Result<QString> addressOf(const core::Hosts& hosts, const Query& query, const QString& keyword) {
    // Encoded, the keyword holds no brace that could pass for a key.
    return hosts.fillIn(query.before + QUrl::toPercentEncoding(keyword) + query.after);
}

} // namespace

QStringList engineLabels() {
    QStringList labels;
    for (const Engine& engine : engines())
        labels << engine.label;
    return labels;
}

os::Result<QStringList> searchAddresses(const core::Hosts& hosts, const QString& label, const QString& keyword) {
    const std::vector<Engine> all = engines();
    const auto engine = std::ranges::find(all, label, &Engine::label);
    // An unknown label gives an empty list, which is a success with nothing to open.
    if (engine == all.end())
        return QStringList();

    const auto first = addressOf(hosts, engine->query, keyword);
    if (!first)
        return first.outcome();
    QStringList addresses{*first};
    // A second query with an unset host is left out, and the first address still stands.
    if (engine->secondQuery)
        if (const auto second = addressOf(hosts, *engine->secondQuery, keyword))
            addresses << *second;
    return addresses;
}

} // namespace compact
