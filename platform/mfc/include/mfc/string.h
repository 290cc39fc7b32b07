/*
 * Puts class-library signatures over a std::wstring and a std::vector, and links the nodes of a
 * list by hand. The inline string functions that take a bare pointer read null as empty text.
 * Reads and writes by index go through at(), so a bad index throws std::out_of_range. In the list,
 * insertions end in Link and removals in RemoveAt, and these two keep the head, the tail and the
 * count in step.
 */
#pragma once

// The class library's wide string, string array and linked list, over the
// standard containers. POSITION is an opaque cursor into a CList: the node it
// names stays valid until that node is removed.

#include <win32/types.h>

#include <cstdarg>
#include <string>
#include <vector>

class CString {
public:
    CString() = default;
    CString(LPCWSTR text) : text_(text ? text : L"") {}
    // Copies exactly `length` characters, so `text` needs no terminator: (L"abcdef", 3) gives
    // "abc". The length must not be negative, as the cast would make it huge; with a null text it
    // is ignored.
    CString(LPCWSTR text, int length) : text_(text ? std::wstring(text, static_cast<size_t>(length)) : L"") {}
    CString(const std::wstring& text) : text_(text) {}
    CString(wchar_t ch, int repeat = 1) : text_(static_cast<size_t>(repeat), ch) {}

    // The pointer is good only until the string is changed or destroyed. No conversion happens for
    // an argument passed through an ellipsis, so a printf-style call needs GetString().
    operator LPCWSTR() const { return text_.c_str(); }
    LPCWSTR GetString() const { return text_.c_str(); }
    const std::wstring& str() const { return text_; }
    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }
    // The index must be below GetLength(): asking for the terminator's place throws, though
    // c_str() has a character there.
    wchar_t GetAt(int index) const { return text_.at(static_cast<size_t>(index)); }
    wchar_t operator[](int index) const { return GetAt(index); }
    void SetAt(int index, wchar_t ch) { text_.at(static_cast<size_t>(index)) = ch; }

    CString& operator=(LPCWSTR text)
    {
        text_ = text ? text : L"";
        return *this;
    }
    CString& operator+=(const CString& other)
    {
        text_ += other.text_;
        return *this;
    }
    CString& operator+=(LPCWSTR text)
    {
        text_ += text ? text : L"";
        return *this;
    }
    CString& operator+=(wchar_t ch)
    {
        text_ += ch;
        return *this;
    }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.text_ + b.text_); }
    friend CString operator+(const CString& a, LPCWSTR b) { return a + CString(b); }
    friend CString operator+(LPCWSTR a, const CString& b) { return CString(a) + b; }
    friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
    // Without this overload a comparison with a literal would be ambiguous, since the string
    // converts to a pointer and the literal to a string. A null `b` equals an empty string.
    friend bool operator==(const CString& a, LPCWSTR b) { return a.text_ == (b ? b : L""); }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, LPCWSTR b) { return !(a == b); }
    friend bool operator<(const CString& a, const CString& b) { return a.text_ < b.text_; }

    /// Ordinal comparison: negative, 0 or positive.
    int Compare(LPCWSTR other) const { return text_.compare(other ? other : L""); }
    /// Without regard to case (simple per-character folding).
    int CompareNoCase(LPCWSTR other) const;
    /// -1 when not found.
    int Find(wchar_t ch, int start = 0) const;
    int Find(LPCWSTR sub, int start = 0) const;
    int ReverseFind(wchar_t ch) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString& MakeUpper();
    CString& MakeLower();
    CString& Trim();
    /// Replaces every occurrence; returns how many were replaced.
    int Replace(LPCWSTR old, LPCWSTR replacement);

    /// printf-style, with the layer's wide formatting (%s takes a wide string).
    void Format(LPCWSTR format, ...);
    void FormatV(LPCWSTR format, va_list arguments);

    /// A buffer of at least `minLength` characters plus the terminator; ReleaseBuffer
    /// takes the text up to its terminator (or `length` characters when not -1).
    LPWSTR GetBuffer(int minLength = 0);
    void ReleaseBuffer(int length = -1);

private:
    // May contain embedded nulls, which GetLength() counts but a reader of the LPCWSTR stops at:
    // CString(L"a\0b", 3) has length 3 and reads as "a" through the pointer.
    std::wstring text_;
};

class CStringArray {
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(items_.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    bool IsEmpty() const { return items_.empty(); }
    // -1 for an empty array; the size is signed, so a loop up to and including this bound then
    // runs zero times.
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    /// Returns the new element's index.
    INT_PTR Add(const CString& item)
    {
        items_.push_back(item);
        return GetSize() - 1;
    }
    const CString& GetAt(INT_PTR index) const { return items_.at(static_cast<size_t>(index)); }
    // The reference lasts only until the array grows or elements are inserted or removed, as the
    // vector may move its items.
    CString& ElementAt(INT_PTR index) { return items_.at(static_cast<size_t>(index)); }
    void SetAt(INT_PTR index, const CString& item) { items_.at(static_cast<size_t>(index)) = item; }
    const CString& operator[](INT_PTR index) const { return GetAt(index); }
    CString& operator[](INT_PTR index) { return ElementAt(index); }
    // `index` must lie between 0 and GetSize(), the latter appending; the iterator arithmetic is
    // not checked the way at() is.
    void InsertAt(INT_PTR index, const CString& item, INT_PTR count = 1)
    {
        items_.insert(items_.begin() + index, static_cast<size_t>(count), item);
    }
    // The whole range must lie inside the array. With five items, RemoveAt(1, 2) drops items 1 and
    // 2, and the old item 3 becomes item 1.
    void RemoveAt(INT_PTR index, INT_PTR count = 1)
    {
        items_.erase(items_.begin() + index, items_.begin() + index + count);
    }
    void RemoveAll() { items_.clear(); }
    // Cuts items off the end or adds empty strings there.
    void SetSize(INT_PTR size) { items_.resize(static_cast<size_t>(size)); }
    INT_PTR Append(const CStringArray& other)
    {
        // Taken before the insertion, so it is the index of the first appended item: adding three
        // items to two returns 2.
        const INT_PTR first = GetSize();
        items_.insert(items_.end(), other.items_.begin(), other.items_.end());
        return first;
    }
    void Copy(const CStringArray& other) { items_ = other.items_; }

private:
    std::vector<CString> items_;
};

// An empty base that lets one non-template POSITION type point at the nodes of every CList
// instantiation.
struct __POSITION {};
using POSITION = __POSITION*;

/// A doubly linked list; `blockSize` is accepted for the callers' sake (nodes
/// are allocated one by one).
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList {
    struct Node : __POSITION {
        Node* next = nullptr;
        Node* prev = nullptr;
        TYPE data;
        explicit Node(ARG_TYPE value) : data(value) {}
    };

public:
    explicit CList(INT_PTR blockSize = 10) { (void)blockSize; }
    ~CList() { RemoveAll(); }
    // A memberwise copy would leave two lists deleting the same nodes.
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    INT_PTR GetCount() const { return count_; }
    INT_PTR GetSize() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }

    // Needs a non-empty list, as do GetTail, RemoveHead and RemoveTail: head_ and tail_ are
    // dereferenced without a test.
    TYPE& GetHead() { return head_->data; }
    const TYPE& GetHead() const { return head_->data; }
    TYPE& GetTail() { return tail_->data; }
    const TYPE& GetTail() const { return tail_->data; }

    // On an empty list the position passed is null and so is head_, so the new node gets no
    // neighbours and Link makes it both head and tail.
    POSITION AddHead(ARG_TYPE value) { return InsertBefore(Pos(head_), value); }
    POSITION AddTail(ARG_TYPE value) { return InsertAfter(Pos(tail_), value); }
    TYPE RemoveHead()
    {
        // Copied out first, because RemoveAt deletes the node that holds it.
        TYPE value = head_->data;
        RemoveAt(Pos(head_));
        return value;
    }
    TYPE RemoveTail()
    {
        TYPE value = tail_->data;
        RemoveAt(Pos(tail_));
        return value;
    }
    void RemoveAll()
    {
        while (head_)
            RemoveAt(Pos(head_));
    }

    POSITION GetHeadPosition() const { return Pos(head_); }
    POSITION GetTailPosition() const { return Pos(tail_); }
    /// Returns the element at `position` and moves `position` to the next one (null after the tail).
    TYPE& GetNext(POSITION& position)
    {
        // `position` must not be null. It has already moved on when the element is returned, so a
        // caller that saved the old position may remove that element and carry on iterating.
        Node* node = N(position);
        position = Pos(node->next);
        return node->data;
    }
    const TYPE& GetNext(POSITION& position) const
    {
        Node* node = N(position);
        position = Pos(node->next);
        return node->data;
    }
    TYPE& GetPrev(POSITION& position)
    {
        Node* node = N(position);
        position = Pos(node->prev);
        return node->data;
    }
    TYPE& GetAt(POSITION position) { return N(position)->data; }
    const TYPE& GetAt(POSITION position) const { return N(position)->data; }
    void SetAt(POSITION position, ARG_TYPE value) { N(position)->data = value; }

    /// A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE value)
    {
        // Still null afterwards if the list is empty; the code below allows for that.
        if (!position)
            position = Pos(head_);
        Node* node = new Node(value);
        Node* next = N(position);
        // The node's own links are set before Link reads them. Inserting X before B in A, B gives
        // X the neighbours A and B; Link then points A and B at X.
        node->next = next;
        node->prev = next ? next->prev : nullptr;
        Link(node);
        return Pos(node);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE value)
    {
        if (!position)
            position = Pos(tail_);
        Node* node = new Node(value);
        Node* prev = N(position);
        node->prev = prev;
        node->next = prev ? prev->next : nullptr;
        Link(node);
        return Pos(node);
    }
    void RemoveAt(POSITION position)
    {
        // The position must be non-null and belong to this list. Each neighbour is joined to the
        // other, and where one is missing head_ or tail_ is changed instead; removing the only
        // node therefore sets both to null.
        Node* node = N(position);
        (node->prev ? node->prev->next : head_) = node->next;
        (node->next ? node->next->prev : tail_) = node->prev;
        // From here on, positions and references to this element are dangling.
        delete node;
        --count_;
    }
    /// The first element equal to `value` after `startAfter` (from the head for null), or null.
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const
    {
        // The search starts past `startAfter`, so passing the last result back finds the next
        // duplicate: in 5, 7, 5 two calls for 5 give the first and third nodes, and another gives
        // null.
        for (Node* node = startAfter ? N(startAfter)->next : head_; node; node = node->next)
            if (node->data == value)
                return Pos(node);
        return nullptr;
    }
    /// Null for an index out of range.
    POSITION FindIndex(INT_PTR index) const
    {
        if (index < 0 || index >= count_)
            return nullptr;
        Node* node = head_;
        // Walks from the head, so the cost grows with the index; index 2 takes two steps to the
        // third node.
        while (index-- > 0)
            node = node->next;
        return Pos(node);
    }

private:
    static POSITION Pos(Node* node) { return node; }
    // Undoes Pos with an unchecked cast, so a position from a list of another type is not noticed.
    // Null stays null, which inserting into an empty list relies on.
    static Node* N(POSITION position) { return static_cast<Node*>(position); }
    // Expects `prev` and `next` to be set already. A null side means the node is the new head or
    // tail.
    void Link(Node* node)
    {
        (node->prev ? node->prev->next : head_) = node;
        (node->next ? node->next->prev : tail_) = node;
        ++count_;
    }

    // Both ends are null exactly when the list is empty; otherwise the head has no `prev` and the
    // tail no `next`.
    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    INT_PTR count_ = 0;
};
