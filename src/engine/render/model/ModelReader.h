/*
 * Reads a model's outline by recursive descent, with one Line gathering what a single line says.
 */
#pragma once

#include "engine/render/model/Blueprint.h"

namespace engine {

class Models;

/// Turns the lines of a model into a Model.
class ModelReader {
public:
    explicit ModelReader(Models& library) : _library(library) {}

    SharedModel Read(const Outline& model);

private:
    struct Line;

    std::vector<Color> ReadTints(const Outline& model);
    Blueprint ReadBlock(const Outline& block);
    Blueprint ReadLine(const Outline& source, const Blueprint& previous);
    void ReadSubject(Line& line);
    void ReadPart(Line& line);
    void ReadUse(Line& line);
    void ReadOption(Line& line);
    Paint ReadPaint(Words& words, const Outline& source);

    // Must outlive the reader; gives it sources and paints.
    Models& _library;
    // The uses being read, one inside another.
    int _useDepth = 0;
};

} // namespace engine
