#include "data/art/colour_octree.h"

#include <algorithm>
#include <array>

namespace cadrelle {
namespace {

constexpr int Depth = 5; // bits of each channel
constexpr int NoNode = -1;

struct Node {
    std::array<int, 8> children{NoNode, NoNode, NoNode, NoNode, NoNode, NoNode, NoNode, NoNode};
    int childCount = 0;
    bool leaf = false;
    int paletteIndex = 0;
    std::uint64_t pixels = 0;
    std::array<std::uint64_t, 3> sums{}; // of each channel over the pixels below
};

// Which of the eight children the colour goes to at the level: one bit of
// each channel's top five, red the highest.
int childOf(std::uint32_t argb, int level)
{
    const int bit = 7 - level;
    return static_cast<int>((argb >> (16 + bit) & 1u) << 2 | (argb >> (8 + bit) & 1u) << 1 | (argb >> bit & 1u));
}

class Octree {
public:
    explicit Octree(std::size_t colours)
    {
        nodes_.reserve(colours * 2 + 64);
        nodes_.emplace_back();
        byLevel_[0].push_back(0);
    }

    void add(std::uint32_t argb, std::size_t pixels)
    {
        int node = 0;
        for (int level = 0;; ++level) {
            Node& here = nodes_[static_cast<std::size_t>(node)];
            here.pixels += pixels;
            for (std::size_t which = 0; which < 3; ++which)
                here.sums[which] += std::uint64_t{argb >> (16 - 8 * which) & 0xFFu} * pixels;
            if (level == Depth) {
                if (!here.leaf) {
                    here.leaf = true;
                    ++leaves_;
                }
                return;
            }
            node = childNode(node, childOf(argb, level), level + 1);
        }
    }

    // Merges the cells that hold the fewest pixels, the deepest first, until
    // no more than room are left.
    void reduce(std::size_t room)
    {
        for (int level = Depth - 1; level >= 0 && leaves_ > room; --level) {
            std::vector<int>& parents = byLevel_[static_cast<std::size_t>(level)];
            std::sort(parents.begin(), parents.end(), [this](int a, int b) {
                return nodes_[static_cast<std::size_t>(a)].pixels < nodes_[static_cast<std::size_t>(b)].pixels;
            });
            for (auto parent = parents.begin(); parent != parents.end() && leaves_ > room; ++parent) {
                Node& node = nodes_[static_cast<std::size_t>(*parent)];
                node.leaf = true;
                leaves_ -= static_cast<std::size_t>(node.childCount) - 1;
            }
        }
    }

    // Gives every cell left its mean colour, in the order of the tree.
    std::vector<std::uint32_t> palette()
    {
        std::vector<std::uint32_t> colours;
        collect(0, colours);
        return colours;
    }

    int paletteIndexOf(std::uint32_t argb) const
    {
        int node = 0;
        for (int level = 0; !nodes_[static_cast<std::size_t>(node)].leaf; ++level)
            node = nodes_[static_cast<std::size_t>(node)].children[static_cast<std::size_t>(childOf(argb, level))];
        return nodes_[static_cast<std::size_t>(node)].paletteIndex;
    }

private:
    int childNode(int parent, int child, int level)
    {
        int& slot = nodes_[static_cast<std::size_t>(parent)].children[static_cast<std::size_t>(child)];
        if (slot != NoNode)
            return slot;
        const int made = static_cast<int>(nodes_.size());
        nodes_[static_cast<std::size_t>(parent)].children[static_cast<std::size_t>(child)] = made;
        ++nodes_[static_cast<std::size_t>(parent)].childCount;
        nodes_.emplace_back();
        if (level < Depth)
            byLevel_[static_cast<std::size_t>(level)].push_back(made);
        return made;
    }

    void collect(int index, std::vector<std::uint32_t>& colours)
    {
        Node& node = nodes_[static_cast<std::size_t>(index)];
        if (node.leaf) {
            node.paletteIndex = static_cast<int>(colours.size());
            const std::uint64_t count = std::max<std::uint64_t>(node.pixels, 1);
            std::uint32_t mean = 0xFF000000u;
            for (std::size_t which = 0; which < 3; ++which)
                mean |= static_cast<std::uint32_t>((node.sums[which] + count / 2) / count) << (16 - 8 * which);
            colours.push_back(mean);
            return;
        }
        for (const int child : node.children)
            if (child != NoNode)
                collect(child, colours);
    }

    std::vector<Node> nodes_;
    std::array<std::vector<int>, Depth> byLevel_; // the nodes above the leaves, by level
    std::size_t leaves_ = 0;
};

} // namespace

QuantisedColours quantisedColours(std::span<const std::uint32_t> colours, std::span<const std::size_t> pixels,
                                  std::size_t room)
{
    Octree tree(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i)
        tree.add(colours[i], pixels[i]);
    tree.reduce(room);
    QuantisedColours result{tree.palette(), std::vector<std::uint8_t>(colours.size())};
    for (std::size_t i = 0; i < colours.size(); ++i)
        result.indexOf[i] = static_cast<std::uint8_t>(tree.paletteIndexOf(colours[i]));
    return result;
}

} // namespace cadrelle
