#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "export/Exporter.h"

namespace exporting {

// The exporters the app offers, in the order the Save tab shows them: one export command per
// file type, and where a type has several exporters, the user picks one (the GIF's encoder).
class ExporterRegistry {
  public:
    void add(std::unique_ptr<Exporter> exporter);

    // Each file type once, in the order its first exporter was added.
    std::vector<FileType> fileTypes() const;
    // The exporters of the type with this extension, in the order they were added.
    std::vector<Exporter*> exportersOf(const QString& extension) const;
    // The `choice`-th exporter of the type, or its first when there is no such choice; null for
    // a type none makes.
    Exporter* chosen(const QString& extension, int choice) const;
    const std::vector<std::unique_ptr<Exporter>>& all() const { return exporters_; }

  private:
    std::vector<std::unique_ptr<Exporter>> exporters_;
};

// The app's own exporters.
void addStandardExporters(ExporterRegistry& registry, const ExporterServices& services);

}  // namespace exporting
