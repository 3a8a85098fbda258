#!/usr/bin/perl
# The relative links of Markdown files, as a reader's browser follows them: inline links and
# images (their text may run over several lines), reference definitions, and the src and href of
# HTML tags. Code blocks (fenced or indented) and code spans hold no links. A target is taken
# relative to the folder of the file that names it, without its #anchor or ?query; links with a
# scheme (https:, mailto:) and bare #anchors are left out.
#
#   markdown_links.pl --broken FILE...  prints "FILE: TARGET" for every relative link whose
#                                       target does not exist (or is an absolute path, which
#                                       names no file of the repository); status 1 if any
#   markdown_links.pl --images FILE...  prints every relative image target, as a path from the
#                                       current folder
use strict;
use warnings;
use File::Basename qw(dirname);

my $mode = shift // '';
die "usage: markdown_links.pl --broken|--images FILE...\n"
    unless ($mode eq '--broken' || $mode eq '--images') && @ARGV;

# The text of a file outside its code blocks, as paragraphs.
sub paragraphs {
    my ($file) = @_;
    open(my $in, '<', $file) or die "cannot read $file: $!\n";
    my (@paragraphs, @lines, $fence);
    my $previousBlank = 1;
    my $inIndentedCode = 0;
    my $flush = sub { push @paragraphs, join("\n", @lines) if @lines; @lines = (); };
    while (my $line = <$in>) {
        $line =~ s/\r?\n\z//;
        if (defined $fence) {
            undef $fence if $line =~ /^ {0,3}\Q$fence\E+\s*$/;
            next;
        }
        if ($line =~ /^ {0,3}(`{3,}|~{3,})/) {
            $flush->();
            $fence = $1;
            next;
        }
        my $blank = $line =~ /^\s*$/;
        # An indented block starts only after a blank line (it cannot break into a paragraph).
        $inIndentedCode = ($line =~ /^(?: {4}|\t)/) && ($previousBlank || $inIndentedCode)
            unless $blank;
        if ($blank) {
            $flush->();
        } elsif (!$inIndentedCode) {
            push @lines, $line;
        }
        $previousBlank = $blank;
    }
    $flush->();
    close $in;
    return @paragraphs;
}

# (is an image, target) of every link of a paragraph.
sub links_of {
    my ($text) = @_;
    $text =~ s/(`+).+?\1//gs;
    my @links;
    my $label = qr/(?:[^\[\]]|\[[^\[\]]*\])*/;
    my $dest = qr/<[^<>\n]*>|[^\s()<>]*(?:\([^\s()]*\)[^\s()]*)*/;
    my $title = qr/"[^"]*"|'[^']*'|\([^()]*\)/;
    while ($text =~ /(!?)\[$label\]\(\s*($dest)(?:\s+$title)?\s*\)/g) {
        push @links, [$1 eq '!', $2];
    }
    while ($text =~ /^ {0,3}\[[^\]]+\]:\s*(<[^<>\n]*>|\S+)/mg) {
        push @links, [0, $1];
    }
    while ($text =~ /<(\w+)\b[^>]*?\s(?:src|href)\s*=\s*(?:"([^"]*)"|'([^']*)')/gi) {
        push @links, [lc($1) eq 'img', $2 // $3];
    }
    return @links;
}

# The path a relative target names from the current folder, or undef for a link that names no
# file of ours (a scheme, a bare anchor).
sub target_path {
    my ($file, $target) = @_;
    $target =~ s/^<(.*)>$/$1/;
    return undef if $target eq '' || $target =~ /^#/ || $target =~ m{^(?:[a-zA-Z][\w+.-]*:|//)};
    $target =~ s/[#?].*//s;
    $target =~ s/%([0-9A-Fa-f]{2})/chr(hex($1))/ge;
    return $target if $target =~ m{^/};
    my @parts;
    for my $part (split m{/}, dirname($file) . "/$target") {
        next if $part eq "." || $part eq "";
        if ($part eq ".." && @parts && $parts[-1] ne "..") { pop @parts } else { push @parts, $part }
    }
    return ($file =~ m{^/} ? "/" : "") . (join("/", @parts) || ".");
}

my $broken = 0;
for my $file (@ARGV) {
    for my $paragraph (paragraphs($file)) {
        for my $link (links_of($paragraph)) {
            my ($image, $target) = @$link;
            my $path = target_path($file, $target);
            next unless defined $path;
            if ($mode eq '--images') {
                print "$path\n" if $image;
            } elsif ($path =~ m{^/} || !-e $path) {
                print "$file: $target\n";
                $broken = 1;
            }
        }
    }
}
exit $broken;
