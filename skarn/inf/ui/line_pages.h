/*
 * Declares the editors for the parameters of single INF lines. ParseLine spreads a line's
 * parameters over the controls, and BuildLine makes parameters from them again or yields nothing.
 * Pages that name sectors also take the level's sector names, and the chute, stop and message
 * pages can take their values from the map. The pages that choose a sound share one base with the
 * list of sounds. No page declares a destructor, so its controls need a Qt parent to be freed.
 */
#pragma once

#include "skarn/inf/ui/inf_page.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace df::skarn {

class NameCombo;
class NameList;

class CInfChutePage : public CInfLinePage {
public:
    CInfChutePage();

    void SetSectorNames(const Lines& names) override;
    void ParseLine(std::string_view parameters) override;
    std::optional<std::string> BuildLine() const override;
    // Takes a const document and is const itself, so asking changes neither the page nor the
    // document; SelectFromMap may change both.
    bool CanSelectFromMap(const Document& document) const override;
    void SelectFromMap(Document& document) override;

private:
    // NameList keeps its choice when its names are replaced, so new sector names can arrive after
    // ParseLine without losing the target.
    NameList* target_;
};

class CInfStopPage : public CInfLinePage {
public:
    CInfStopPage();

    void SetSectorNames(const Lines& names) override;
    void ParseLine(std::string_view parameters) override;
    std::optional<std::string> BuildLine() const override;
    bool CanSelectFromMap(const Document& document) const override;
    void SelectFromMap(Document& document) override;

private:
    QCheckBox* relative_;
    NameCombo* value_;
    QButtonGroup* waits_;
    QLineEdit* time_;
};

class CInfAdjoinPage : public CInfLinePage {
public:
    CInfAdjoinPage();

    void SetSectorNames(const Lines& names) override;
    void ParseLine(std::string_view parameters) override;
    std::optional<std::string> BuildLine() const override;

private:
    QLineEdit* stop_;
    NameCombo* sector1_;
    QLineEdit* wall1_;
    NameCombo* sector2_;
    QLineEdit* wall2_;
};

class CInfMessagePage : public CInfLinePage {
public:
    CInfMessagePage();

    void SetSectorNames(const Lines& names) override;
    void ParseLine(std::string_view parameters) override;
    std::optional<std::string> BuildLine() const override;
    bool CanSelectFromMap(const Document& document) const override;
    void SelectFromMap(Document& document) override;

private:
    QLineEdit* stop_;
    NameCombo* sector_;
    QLineEdit* wall_;
    QLineEdit* parameter1_;
    QLineEdit* parameter2_;
    QButtonGroup* words_;
    std::string parsed_word_;  // stands while no button is set
};

class CInfTextPage : public CInfLinePage {
public:
    // No member is declared for the messages, so whatever the page needs of them must be taken
    // while the constructor runs.
    explicit CInfTextPage(std::string_view messages);

    void ParseLine(std::string_view parameters) override;
    std::optional<std::string> BuildLine() const override;

private:
    QLineEdit* number_;
};

// The page "page:", and the base of the other two that choose a sound.
class CInfPagePage : public CInfLinePage {
public:
    // Without a label there is no field for a number before the sound.
    explicit CInfPagePage(Lines sounds, const QString& number_label = "stop:");

    void ParseLine(std::string_view parameters) override;
    std::optional<std::string> BuildLine() const override;

protected:
    QLineEdit* number_;
    NameList* sounds_;

private:
    std::string parsed_rest_;
};

// Inherits ParseLine and BuildLine unchanged, so a change to the base's line format changes this
// page's lines as well.
class CInfSoundPage : public CInfPagePage {
public:
    explicit CInfSoundPage(Lines sounds);

    void OnSetActive(const CInfItem& item) override;
};

class CInfLevelPage : public CInfPagePage {
public:
    explicit CInfLevelPage(Lines sounds) : CInfPagePage(std::move(sounds), {}) {}

    // Replaces only the writing half: ParseLine is still the base's, so the two must agree on the
    // form of the parameters.
    std::optional<std::string> BuildLine() const override;
};

class CInfTexturePage : public CInfLinePage {
public:
    CInfTexturePage();

    void SetSectorNames(const Lines& names) override;
    void ParseLine(std::string_view parameters) override;
    std::optional<std::string> BuildLine() const override;

private:
    QLineEdit* stop_;
    QLineEdit* flag_;
    NameCombo* sector_;
};

}  // namespace df::skarn
