// The resources of the loaded configuration, plus the socket resources opened by a
// string that the configuration does not list.
#ifndef SIMVISA_RESOURCEREGISTRY_H
#define SIMVISA_RESOURCEREGISTRY_H

#include "SimResource.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace simvisa {

class ResourceRegistry {
public:
    // Reads the configuration again when SIMVISA_CONFIG names another file or the
    // file changed; a reload starts every simulated instrument and fault counter anew.
    // Only called while no session is open. VI_ERROR_SYSTEM_ERROR when the file cannot
    // be read or is not valid (the reason goes to standard error).
    ViStatus Refresh();

    ViStatus DefaultRmStatus() const { return m_config.defaultRmStatus; }
    // By the canonical form of the name; null when unknown.
    SimResource* Find(const std::string& canonicalName);
    SimResource& AddUnlisted(const std::string& name);
    // The listed resources, in file order.
    std::vector<SimResource*> Listed();

private:
    void Install(SimVisaConfig config);

    std::optional<std::pair<std::string, std::string>> m_loadedFrom; // path and contents
    SimVisaConfig m_config;
    std::vector<std::unique_ptr<SimResource>> m_resources;
};

} // namespace simvisa

#endif
