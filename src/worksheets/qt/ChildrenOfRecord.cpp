// SPDX-License-Identifier: MIT
#include "worksheets/qt/ChildrenOfRecord.h"

#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "records/FactMap.h"
#include "records/store/RecordStore.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// The first bytes of every SQLite database.
constexpr char SqliteHeader[] = "SQLite format 3";

// Opening the store starts a record where there is none, and moves aside a file that is no
// database, so neither gets as far as the store.
bool isThere(const QString& path, std::string& why)
{
    const QFileInfo file(path);
    if (!file.exists() || (file.isFile() && file.size() == 0)) {
        why = say(QT_TRANSLATE_NOOP("velmora", "there is no record yet (%1); it starts when a child with a name does "
                                               "the drill"),
                  shown(QFile::encodeName(path).toStdString()));
        return false;
    }
    QFile record(path);
    if (!file.isFile() || !record.open(QIODevice::ReadOnly) || !record.read(sizeof SqliteHeader).startsWith(SqliteHeader)) {
        why = say(QT_TRANSLATE_NOOP("velmora", "%1 cannot be read as a record"), shown(QFile::encodeName(path).toStdString()));
        return false;
    }
    return true;
}

} // namespace

ChildFacts childFactsOf(const std::string& name, std::int64_t answers, const std::vector<RecordedAnswer>& latest)
{
    // The 段 she has met: a sheet made from the record names no choice of 段.
    FactsBySureness facts = factsBySureness(factMap(latest), DrillTables());
    return {name, static_cast<std::int32_t>(std::min<std::int64_t>(answers, INT32_MAX)), std::move(facts.weak),
            std::move(facts.notSure), std::move(facts.others)};
}

bool readChildren(const QString& path, std::vector<ChildFacts>& children, std::string& why)
{
    children.clear();
    if (!isThere(path, why))
        return false;
    QString notice;
    std::unique_ptr<RecordStore> store;
    {
        // The record says what it cannot do in the windows' words, written in Japanese; the
        // command line in English says it in English.
        const EnglishWhereNoCatalogue english;
        store = RecordStore::open(path, notice);
    }
    if (!store) {
        why = notice.toStdString();
        return false;
    }
    for (const QString& name : store->names())
        children.push_back(childFactsOf(name.toStdString(), store->answerCount(name), store->latestAnswers(store->idOf(name).value_or(0))));
    return true;
}

const ChildFacts* childNamed(const std::vector<ChildFacts>& children, const std::string& name)
{
    for (const ChildFacts& child : children)
        if (child.name == name)
            return &child;
    // Bytes that are not UTF-8 name no child of the record, whose names are all text.
    const QString typed = qText(name);
    if (typed.toStdString() != name)
        return nullptr;
    QStringList names;
    for (const ChildFacts& child : children)
        names << qText(child.name);
    const std::optional<qsizetype> at = RecordStore::nameAmong(names, typed);
    return at ? &children[static_cast<std::size_t>(*at)] : nullptr;
}
