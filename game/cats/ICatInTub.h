#pragma once

class CatController;

// Implemented by a component on a bath tub item: told when a cat has got into the tub (its getting-in
// animation ended), so the tub can start its water and offer its soap.
class ICatInTub {
public:
    virtual ~ICatInTub() = default;
    virtual void OnCatInTub(CatController& cat) = 0;
};
