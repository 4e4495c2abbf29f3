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

namespace {

// The record at path opened to be read, only where there is one; null, with why set, otherwise.
std::unique_ptr<RecordStore> openToRead(const QString& path, std::string& why)
{
    if (!isThere(path, why))
        return nullptr;
    QString notice;
    std::unique_ptr<RecordStore> store;
    {
        // The record says what it cannot do in the windows' words, written in Japanese; the
        // command line in English says it in English.
        const EnglishWhereNoCatalogue english;
        store = RecordStore::open(path, notice);
    }
    if (!store)
        why = notice.toStdString();
    return store;
}

}  // namespace

bool readChildren(const QString& path, std::vector<ChildFacts>& children, std::string& why)
{
    children.clear();
    const std::unique_ptr<RecordStore> store = openToRead(path, why);
    if (!store)
        return false;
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

bool readChildRecord(const QString& path, const std::string& name, std::optional<ChildRecordCopy>& copy,
                     std::vector<std::string>& names, std::string& why)
{
    copy.reset();
    names.clear();
    const std::unique_ptr<RecordStore> store = openToRead(path, why);
    if (!store)
        return false;
    const QStringList kept = store->names();
    const QString typed = qText(name);
    // Bytes that are not UTF-8 name no child of the record, whose names are all text.
    const std::optional<qsizetype> at = typed.toStdString() == name ? RecordStore::nameAmong(kept, typed) : std::nullopt;
    if (!at) {
        for (const QString& n : kept)
            names.push_back(n.toStdString());
        return true;
    }
    const QString& child = kept[*at];
    copy = ChildRecordCopy{child.toStdString(), store->answers(child), store->stamps(child)};
    return true;
}

ClassChildren classChildrenOf(const std::vector<PupilSummary>& pupils, const std::vector<std::string>& classList)
{
    ClassChildren sheets;
    std::vector<ChildFacts> everyone;
    for (const PupilSummary& pupil : pupils)
        everyone.push_back(childFactsOf(pupil.name, pupil.answers, pupil.latest));
    std::vector<const ChildFacts*> chosen;
    if (classList.empty()) {
        for (const ChildFacts& child : everyone)
            chosen.push_back(&child);
    }
    for (const std::string& name : classList) {
        if (const ChildFacts* child = childNamed(everyone, name))
            chosen.push_back(child);
        else
            sheets.notInFolder.push_back(name);
    }
    for (const ChildFacts* child : chosen) {
        if (const char* why = whyNoSheetOf(*child))
            sheets.withoutSheet.emplace_back(child->name, why);
        else
            sheets.children.push_back(*child);
    }
    return sheets;
}
