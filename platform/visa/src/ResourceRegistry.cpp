/*
 * Holds the resources and rebuilds them only when the configuration's path or text differs from
 * what was last loaded. Refresh reads and parses first and installs last, so a failed load leaves
 * the earlier resources in place. Lookups then walk the list in order.
 */
#include "ResourceRegistry.h"

#include "ResourceName.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace simvisa {

namespace {

constexpr std::streamoff kMaxConfigBytes = 4 << 20;

bool ReadFile(const std::string& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // tellg gives -1 on failure, and the upper limit is checked before the text is allocated.
    if (size < 0 || size > kMaxConfigBytes)
        return false;
    file.seekg(0);
    text.assign(static_cast<std::size_t>(size), '\0');
    file.read(text.data(), size);
    return static_cast<bool>(file);
}

std::string CanonicalName(const std::string& name)
{
    ParsedResourceName parsed;
    // A name that does not parse stands for itself, so it can still be found by its exact
    // spelling.
    return ParseResourceName(name, parsed) ? parsed.canonical : name;
}

} // namespace

ViStatus ResourceRegistry::Refresh()
{
    const char* variable = std::getenv("SIMVISA_CONFIG");
    const std::string path = variable ? variable : "";
    std::string text;
    if (!path.empty() && !ReadFile(path, text)) {
        std::fprintf(stderr, "simulated VISA: cannot read the configuration \"%s\"\n", path.c_str());
        // Forgetting the source makes the next Refresh parse again, even if the path and text are
        // back to what was loaded before.
        m_loadedFrom.reset();
        return VI_ERROR_SYSTEM_ERROR;
    }
    const std::pair<std::string, std::string> source(path, text);
    // An unset variable gives an empty path and text. The first call still installs the default
    // configuration, because an empty optional equals no pair.
    if (m_loadedFrom == source)
        return VI_SUCCESS;
    SimVisaConfig config = DefaultConfig();
    std::string error;
    if (!path.empty() && !ParseConfig(text, config, error)) {
        std::fprintf(stderr, "simulated VISA: %s: %s\n", path.c_str(), error.c_str());
        m_loadedFrom.reset();
        return VI_ERROR_SYSTEM_ERROR;
    }
    Install(std::move(config));
    m_loadedFrom = source;
    return VI_SUCCESS;
}

void ResourceRegistry::Install(SimVisaConfig config)
{
    // This destroys the old resources, so pointers from Find and Listed do not outlive a reload.
    m_resources.clear();
    for (const ResourceConfig& resource : config.resources)
        m_resources.push_back(std::make_unique<SimResource>(resource, true));
    // Moved only after the loop, which still reads config.resources.
    m_config = std::move(config);
}

SimResource* ResourceRegistry::Find(const std::string& canonicalName)
{
    for (const std::unique_ptr<SimResource>& resource : m_resources) {
        // If two entries share a canonical name, the first one in the list is returned.
        if (CanonicalName(resource->Name()) == canonicalName)
            return resource.get();
    }
    return nullptr;
}

SimResource& ResourceRegistry::AddUnlisted(const std::string& name)
{
    // No check for an existing entry is made here. The reference stays valid as the vector grows,
    // since the vector holds pointers and the resource itself does not move.
    m_resources.push_back(std::make_unique<SimResource>(PlainResource(name), false));
    return *m_resources.back();
}

std::vector<SimResource*> ResourceRegistry::Listed()
{
    std::vector<SimResource*> listed;
    for (const std::unique_ptr<SimResource>& resource : m_resources) {
        if (resource->IsListed())
            listed.push_back(resource.get());
    }
    return listed;
}

} // namespace simvisa
