// A sequence with one gap of free room that moves to where the changes are:
// an insert or erase at the gap costs what it inserts, a move of the gap
// costs the distance. The room beyond what is used is allocated but not
// written, so the untouched part of a large block costs address space only.
#pragma once

#include "core/text/LargeBlock.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>

namespace quillet {

template <class T> class TGapVector {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    TGapVector() = default;
    TGapVector(const TGapVector& other) { *this = other; }
    TGapVector& operator=(const TGapVector& other) {
        if (this != &other) {
            TGapVector copy;
            copy.Reserve(other.FSize);
            other.CopyOut(0, other.FSize, copy.FData.get());
            copy.FSize = copy.FGapStart = other.FSize;
            *this = std::move(copy);
        }
        return *this;
    }
    TGapVector(TGapVector&& other) noexcept { Swap(other); }
    TGapVector& operator=(TGapVector&& other) noexcept {
        TGapVector().Swap(*this);
        Swap(other);
        return *this;
    }
    void Swap(TGapVector& other) noexcept {
        std::swap(FData, other.FData);
        std::swap(FCapacity, other.FCapacity);
        std::swap(FSize, other.FSize);
        std::swap(FGapStart, other.FGapStart);
    }

    qsizetype Size() const { return FSize; }
    qsizetype GapStart() const { return FGapStart; }
    // The address of element i; elements on one side of the gap are
    // contiguous.
    const T* Address(qsizetype i) const {
        return FData.get() + (i < FGapStart ? i : i + FCapacity - FSize);
    }
    T* Address(qsizetype i) { return FData.get() + (i < FGapStart ? i : i + FCapacity - FSize); }
    T At(qsizetype i) const { return *Address(i); }
    // Whether p points into the allocated block.
    bool Holds(const T* p) const {
        return FData && std::less_equal<const T*>()(FData.get(), p) &&
               std::less<const T*>()(p, FData.get() + FCapacity);
    }

    // Moves the gap so that it starts before element pos.
    void MoveGapTo(qsizetype pos) {
        const qsizetype gap = FCapacity - FSize;
        if (pos < FGapStart)
            std::memmove(Raw() + pos + gap, Raw() + pos, size_t(FGapStart - pos) * sizeof(T));
        else if (pos > FGapStart)
            std::memmove(Raw() + FGapStart, Raw() + FGapStart + gap,
                         size_t(pos - FGapStart) * sizeof(T));
        FGapStart = pos;
    }

    // Elements [pos, pos + count) give way to room for n new ones, returned
    // for the caller to fill; the gap then follows them.
    T* Splice(qsizetype pos, qsizetype count, qsizetype n) {
        MoveGapTo(pos + count);
        FGapStart = pos;
        FSize -= count;
        EnsureGap(n);
        T* out = Raw() + FGapStart;
        FGapStart += n;
        FSize += n;
        return out;
    }
    void Replace(qsizetype pos, qsizetype count, const T* with, qsizetype n) {
        std::copy(with, with + n, Splice(pos, count, n));
    }
    // Room for n more elements at the end.
    T* Append(qsizetype n) { return Splice(FSize, 0, n); }
    void Clear() {
        FSize = 0;
        FGapStart = 0;
    }
    // Makes the block hold at least capacity elements.
    void Reserve(qsizetype capacity) {
        if (capacity > FCapacity)
            Reallocate(capacity);
    }
    // Bytes allocated, for the memory figures.
    std::size_t Bytes() const { return size_t(FCapacity) * sizeof(T); }
    // Copies elements [pos, pos + n) to out.
    void CopyOut(qsizetype pos, qsizetype n, T* out) const {
        const qsizetype before = std::clamp<qsizetype>(FGapStart - pos, 0, n);
        std::copy(Address(pos), Address(pos) + before, out);
        if (n > before)
            std::copy(Address(pos + before), Address(pos + before) + (n - before), out + before);
    }

private:
    T* Raw() { return FData.get(); }
    // Grows by an eighth: still a constant number of copies per element on
    // average, while a large document does not ask for half its size again
    // at its first keystroke.
    void EnsureGap(qsizetype n) {
        if (FCapacity - FSize < n)
            Reallocate(std::max(FSize + n, FCapacity + FCapacity / 8 + 64));
    }
    void Reallocate(qsizetype capacity) {
        // Not value-initialised: room that is never written stays untouched.
        TBlock data(static_cast<T*>(AllocateBlock(size_t(capacity) * sizeof(T))));
        const qsizetype after = FSize - FGapStart;
        if (FData) {
            std::copy(FData.get(), FData.get() + FGapStart, data.get());
            std::copy(FData.get() + FCapacity - after, FData.get() + FCapacity,
                      data.get() + capacity - after);
        }
        FData = std::move(data);
        FCapacity = capacity;
    }

    struct TFree {
        void operator()(T* p) const noexcept { FreeBlock(p); }
    };
    using TBlock = std::unique_ptr<T, TFree>;
    TBlock FData;
    qsizetype FCapacity = 0;
    qsizetype FSize = 0;
    qsizetype FGapStart = 0;
};

} // namespace quillet
