#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "annexes/standard_catalogue.h"
#include "generation/annex_file.h"
#include "generation/annex_generator.h"
#include "platform/dataset/client_dataset.h"

namespace albor::test {

// A generator for tests: a file of its annex with no main rows (header and trailer), whose
// body runs between them and may write, log or throw.
class ScriptedGenerator final : public AnnexGenerator {
  public:
    using Body = std::function<void(AnnexFile&)>;
    explicit ScriptedGenerator(Body body) : body_(std::move(body)) {}

    ClientDataset& openMain(AnnexFile&) override {
        noRows_.defineFields({{QStringLiteral("X"), FieldType::String, 1}});
        noRows_.createDataSet();
        return noRows_;
    }
    void afterHeader(AnnexFile& file) override { body_(file); }
    void writeRow(AnnexFile&, ClientDataset&) override {}

  private:
    Body body_;
    ClientDataset noRows_;
};

// The entry's generator replaced by a scripted one.
inline void script(AnnexEntry& entry, ScriptedGenerator::Body body) {
    entry.generator = [body] { return std::make_unique<ScriptedGenerator>(body); };
}

// The standard catalogue with scripted generators for the keys given and none for the others.
inline AnnexCatalogue scriptedCatalogue(const std::map<QString, ScriptedGenerator::Body>& bodies) {
    std::vector<AnnexEntry> entries = standardCatalogue().entries();
    for (AnnexEntry& entry : entries) {
        entry.generator = {};
        if (const auto it = bodies.find(entry.key); it != bodies.end())
            script(entry, it->second);
    }
    return AnnexCatalogue(std::move(entries));
}

}  // namespace albor::test
