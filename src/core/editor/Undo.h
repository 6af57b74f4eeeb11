// Undo and redo records. An action is a plain value; a replace action owns a
// chain of positions where one text was replaced by another (block shifts,
// replace all). Moving an action between the stacks moves its chain with it.
#pragma once

#include "core/editor/Position.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace quillet {

enum TActionType { actInsert, actDelete, actReplace };

// The direction of a move between the two stacks.
enum TURType { urUndo, urRedo };

// One position of a replace chain. Columns are those after the replacement.
struct TReplaceRec {
    int32_t X = 0;
    int32_t Y = 0;
    // Per character of the replaced text: 0 takes the character from the
    // action's Text, anything else is the character to restore in its place.
    // Empty when every character comes from Text.
    QString Mask;
    std::unique_ptr<TReplaceRec> Next;

    TReplaceRec() = default;
    TReplaceRec(int32_t x, int32_t y, QString mask = QString())
        : X(x), Y(y), Mask(std::move(mask)) {}
    // Frees the rest of the chain without recursion: a replace-all chain can
    // be far longer than the stack is deep.
    ~TReplaceRec();
    TReplaceRec(const TReplaceRec&) = delete;
    TReplaceRec& operator=(const TReplaceRec&) = delete;
};
using PReplaceRec = TReplaceRec*;

// Builds a chain in document order (by line, then column).
class TReplaceChain {
public:
    void Add(int32_t x, int32_t y, QString mask = QString());
    bool IsEmpty() const { return !FHead; }
    std::unique_ptr<TReplaceRec> Take();

private:
    std::unique_ptr<TReplaceRec> FHead;
    TReplaceRec* FTail = nullptr;
};

struct TActionRec {
    TActionType ActType = actInsert;
    // Insert: where the inserted text starts and the position after it.
    // Delete: where the deleted text started and the position after it as it
    // stood. Replace: unused, (0, 0).
    TPos BeginPos;
    TPos EndPos;
    // Insert: the inserted text; delete: the deleted text; replace: the text
    // that was replaced. Lines are separated by CR LF.
    QString Text;
    // Replace: the replacement text.
    QString ReplText;
    // Replace: whole lines of a block changed (a shift); the caret goes to
    // column 1 of the last line after undo and redo.
    bool RpBlock = false;
    std::unique_ptr<TReplaceRec> Ref;
};

using TActionStack = std::vector<TActionRec>;

// One line per action, for tests and debugging:
//   insert (1,0)-(4,0) "abc"
//   replace "" -> "  " block at (1,0) (1,2)
// Line breaks show as \n.
QString DumpAction(const TActionRec& action);
QString DumpStack(const TActionStack& stack);

} // namespace quillet
