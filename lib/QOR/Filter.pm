package QOR::Filter;
use strict;
use warnings;

our $VERSION = '0.03';

# A filter object is the list of filter names it runs, blessed into the
# class it was made for. The derived classes (QOR::Filter::PodStrip,
# QOR::Filter::PatchContent) each bring their own apply.

sub new {
    my ($class, @names) = @_;
    for my $name (@names) {
        die "invalid filter name '$name'\n" unless defined $name && $name =~ /\A\w+\z/;
        require "QOR/Filter/$name.pm";
    }
    return bless [@names], $class;
}

# Runs every listed filter over a text, in order. $ref is a reference to
# the text, or the path of a file to read; a path is also the default
# name. Returns the reference to the filtered text.
sub apply {
    my ($self, $ref, $name) = @_;
    my $filename = '-e';
    unless (ref $ref) {
        $filename = $ref;
        $name = $filename unless defined $name;
        $ref = _read_file($filename);
        return $ref unless length $$ref;
    }
    for my $filter (@$self) {
        "QOR::Filter::$filter"->new->apply($ref, $filename, $name);
    }
    return $ref;
}

sub _read_file {
    my ($file) = @_;
    open my $fh, '<:raw', $file or die "Can't open $file: $!\n";
    my $text = do { local $/; <$fh> };
    die "Can't read $file: $!\n" unless defined $text;
    close $fh;
    return \$text;
}

1;
