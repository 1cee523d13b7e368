#pragma once

#include "engine/content/Node.h"

#include <map>
#include <memory>
#include <string>

namespace brumvex {

class Font;

/// The fonts of content/fonts.yaml, each opened when it is first needed.
class Fonts {
public:
    Fonts();
    ~Fonts();

    bool Has(const std::string& name) const { return name.empty() || _list.Has(name); }
    /// The empty name is the first. Throws a `ContentError`, which names the package to install if the file is missing.
    const Font& Get(const std::string& name);

private:
    Node _list;
    std::map<std::string, std::unique_ptr<Font>> _open;
};

} // namespace brumvex
