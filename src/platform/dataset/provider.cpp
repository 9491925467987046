/*
 * Gives Provider its defaults: prepare() returns a command that keeps the statement text and sends
 * each run back to the provider's fetch() or execute(), and names are quoted in double quotes.
 */
#include "platform/dataset/provider.h"

namespace albor {
namespace {

class UnpreparedCommand final : public PreparedCommand {
  public:
    UnpreparedCommand(Provider& provider, QString sql)
        : provider_(provider), sql_(std::move(sql)) {}
    FetchedData fetch(const std::vector<Value>& parameters) override {
        return provider_.fetch(sql_, parameters);
    }
    long execute(const std::vector<Value>& parameters) override {
        return provider_.execute(sql_, parameters);
    }

  private:
    // Held by reference: the provider must outlive any command it prepared.
    Provider& provider_;
    QString sql_;
};

}  // namespace

std::unique_ptr<PreparedCommand> Provider::prepare(const QString& sql) {
    return std::make_unique<UnpreparedCommand>(*this, sql);
}

QString Provider::quoteColumn(const QString& name) const {
    QString escaped = name;
    // Inner quotes are doubled, so a"b becomes "a""b".
    escaped.replace(u'"', QLatin1String("\"\""));
    return u'"' + escaped + u'"';
}

QString Provider::quoteTable(const QString& name) const {
    // A name already starting with a quote is taken as quoted and left as it is.
    return name.startsWith(u'"') ? name : quoteColumn(name);
}

}  // namespace albor
