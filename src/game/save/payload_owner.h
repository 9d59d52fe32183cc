#pragma once

#include "corvane/scope/thing.h"
#include "game/save/saveable.h"
#include "utility/json/json_data.h"

namespace VSK {

/// A thing whose record holds a payload: its members marked for JSON, and whatever its Save adds.
class PayloadOwner {
public:
    virtual ~PayloadOwner() = default;

protected:
    virtual void Save(JsonData& /*data*/) const {}
    /// After the marked members are read; the place to mend impossible values.
    virtual void Load(const JsonData& /*data*/) {}

    JsonData SavePayload(const Thing& self) const {
        JsonData payload;
        Save(payload.Save(self));
        return payload;
    }

    /// A member that cannot be read keeps its value, and is noted as a repair.
    void LoadPayload(Thing& self, const JsonData& stored) {
        const JsonData payload = stored.Skipping(SaveRepairs::Of(self.context()).notes);
        payload.Load(self);
        Load(payload);
    }
};

}  // namespace VSK
